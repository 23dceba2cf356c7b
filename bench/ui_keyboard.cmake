# Paint cost of the live piano keyboard.
add_executable(velqora_bench_keyboard ${CMAKE_CURRENT_LIST_DIR}/ui_keyboard_paint.cpp)
target_link_libraries(velqora_bench_keyboard PRIVATE velqora_ui benchmark::benchmark)
velqora_warnings(velqora_bench_keyboard)
