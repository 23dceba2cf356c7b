# The live piano keyboard, driven through real widget events offscreen.
add_executable(tst_keyboard ${CMAKE_CURRENT_LIST_DIR}/tst_keyboard.cpp)
target_link_libraries(tst_keyboard PRIVATE velqora_ui)
velqora_qtest(tst_keyboard UNIT)
