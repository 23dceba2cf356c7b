# Paint cost of the whole main window at its default size, and its start with a large library:
#   build/velqora_bench_window
add_executable(velqora_bench_window ${CMAKE_CURRENT_LIST_DIR}/ui_window_paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_window_start.cpp)
target_link_libraries(velqora_bench_window PRIVATE velqora_ui benchmark::benchmark)
set_target_properties(velqora_bench_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
velqora_warnings(velqora_bench_window)
