# Idle cost of the whole window (CPU share and peak memory), run by hand:
#   build/velqora_bench_idle            (VELQORA_IDLE_SECONDS sets the span, default 10)
add_executable(velqora_bench_idle ${CMAKE_CURRENT_LIST_DIR}/ui_idle_window.cpp)
target_link_libraries(velqora_bench_idle PRIVATE velqora_ui benchmark::benchmark)
set_target_properties(velqora_bench_idle PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
velqora_warnings(velqora_bench_idle)
