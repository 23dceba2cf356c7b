# The keyboard card's sound: real widgets offscreen, the sound played through the test JACK
# server and recorded by a capture client of the test's own.
add_executable(tst_sound_controls ${CMAKE_CURRENT_LIST_DIR}/tst_sound_controls.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/tst_panels_harness.h)
target_link_libraries(tst_sound_controls PRIVATE velqora_ui)
velqora_qtest(tst_sound_controls JACK)
