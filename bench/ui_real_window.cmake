# The window as a user runs it, measured from outside (CPU from /proc, a real X server, a JACK
# server, VMPK beside it when installed). Run by hand through bench/real-window.sh.
if(TARGET velqora_test_support)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(velqora_bench_real_window
    ${CMAKE_CURRENT_LIST_DIR}/ui_real_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui_real_window_probe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui_real_window_process.cpp
    ${PROJECT_SOURCE_DIR}/tests/midi/PrivateJackServer.cpp)
  target_include_directories(velqora_bench_real_window PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(velqora_bench_real_window PRIVATE velqora_ui velqora_test_support Qt6::Test benchmark::benchmark)
  set_target_properties(velqora_bench_real_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  velqora_warnings(velqora_bench_real_window)
endif()
