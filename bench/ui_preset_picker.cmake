# Opening the Preset picker with 8, 10 000 and 100 000 presets, on a real X server:
#   Xvfb :97 & QT_QPA_PLATFORM=xcb DISPLAY=:97 build/velqora_bench_preset_picker
add_executable(velqora_bench_preset_picker ${CMAKE_CURRENT_LIST_DIR}/ui_preset_picker.cpp)
target_link_libraries(velqora_bench_preset_picker PRIVATE velqora_ui benchmark::benchmark)
set_target_properties(velqora_bench_preset_picker PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
velqora_warnings(velqora_bench_preset_picker)
