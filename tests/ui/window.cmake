# Tests of the window: icons and fonts, the sheets, the shell, the main window and the note editor.
foreach(name icons sheets)
  add_executable(tst_window_${name} ${CMAKE_CURRENT_LIST_DIR}/tst_window_${name}.cpp)
  target_link_libraries(tst_window_${name} PRIVATE velqora_ui)
  velqora_qtest(tst_window_${name} UNIT)
endforeach()

add_executable(tst_shell ${CMAKE_CURRENT_LIST_DIR}/tst_shell.cpp)
target_link_libraries(tst_shell PRIVATE velqora_app)
velqora_qtest(tst_shell UNIT)

# The whole window with MIDI through the test JACK server: the main paths, the player's hands
# on it (wheel, holds, focus, the status line), and the sends of the window.
foreach(name main input send typed history stage)
  add_executable(tst_window_${name} ${CMAKE_CURRENT_LIST_DIR}/tst_window_${name}.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/tst_window_harness.h)
  target_link_libraries(tst_window_${name} PRIVATE velqora_ui)
  velqora_qtest(tst_window_${name} JACK)
endforeach()

add_executable(tst_window_scala ${CMAKE_CURRENT_LIST_DIR}/tst_window_scala.cpp)
target_link_libraries(tst_window_scala PRIVATE velqora_ui)
velqora_qtest(tst_window_scala UNIT)

# The keyboard conventions: Return, shortcuts and where the focus ring shows; no MIDI.
add_executable(tst_window_keys ${CMAKE_CURRENT_LIST_DIR}/tst_window_keys.cpp
                               ${CMAKE_CURRENT_LIST_DIR}/tst_window_harness.h)
target_link_libraries(tst_window_keys PRIVATE velqora_ui)
velqora_qtest(tst_window_keys UNIT)

# What assistive technology finds in the window; no MIDI.
add_executable(tst_window_accessible ${CMAKE_CURRENT_LIST_DIR}/tst_window_accessible.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/tst_window_harness.h)
target_link_libraries(tst_window_accessible PRIVATE velqora_ui)
velqora_qtest(tst_window_accessible UNIT)

# Nothing cut at the window's smallest size, under each of the suite's font sets.
add_executable(tst_window_layout ${CMAKE_CURRENT_LIST_DIR}/tst_window_layout.cpp)
target_link_libraries(tst_window_layout PRIVATE velqora_ui)
velqora_qtest(tst_window_layout UNIT)
velqora_qtest(tst_window_layout UNIT FONTS noto NAME tst_window_layout_noto)

# The window in each language it speaks: texts that fit, the mirrored layout, names for
# assistive technology, the pop-up menus within reach, the same bytes sent. Noto, which has
# the Arabic script; the key click goes through the test JACK server.
add_executable(tst_window_languages ${CMAKE_CURRENT_LIST_DIR}/tst_window_languages.cpp)
target_link_libraries(tst_window_languages PRIVATE velqora_ui)
velqora_qtest(tst_window_languages JACK FONTS noto)
