# Launch to content on a real X server (build/velqora beside VMPK), watched through Xlib. Run
# by hand through bench/real-window.sh with BENCH_PROGRAM=velqora_bench_launch.
find_package(X11)
if(X11_FOUND AND TARGET PkgConfig::JACK)
  add_executable(velqora_bench_launch
    ${CMAKE_CURRENT_LIST_DIR}/ui_launch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui_real_window_probe.cpp)
  target_link_libraries(velqora_bench_launch PRIVATE velqora_model X11::X11 PkgConfig::JACK benchmark::benchmark)
  set_target_properties(velqora_bench_launch PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  velqora_warnings(velqora_bench_launch)
endif()
