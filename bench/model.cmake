# Tuning files: saving and loading a 10,000-preset library, and one preset's JSON.
add_executable(velqora_bench_model ${CMAKE_CURRENT_SOURCE_DIR}/model_files.cpp)
target_link_libraries(velqora_bench_model PRIVATE velqora_model benchmark::benchmark benchmark::benchmark_main)
velqora_warnings(velqora_bench_model)
