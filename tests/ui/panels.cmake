# Tests of the studio controls, the tuning panel, the actions row, the sheets and the support
# button: real widgets offscreen, files in temporary folders, MIDI through the test JACK server.
foreach(name controls support window)
  add_executable(tst_panels_${name} ${CMAKE_CURRENT_LIST_DIR}/tst_panels_${name}.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/tst_panels_harness.h)
  target_link_libraries(tst_panels_${name} PRIVATE velqora_ui)
  velqora_qtest(tst_panels_${name} UNIT)
endforeach()

add_executable(tst_panels_midi ${CMAKE_CURRENT_LIST_DIR}/tst_panels_midi.cpp
                               ${CMAKE_CURRENT_LIST_DIR}/tst_panels_harness.h)
target_link_libraries(tst_panels_midi PRIVATE velqora_ui)
velqora_qtest(tst_panels_midi JACK)
