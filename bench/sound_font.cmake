# A large soundfont loaded as the sound loads it: the time to its first note and the memory it
# keeps, with its samples loaded as played and with every sample read at load.
add_executable(velqora_bench_sound_font ${CMAKE_CURRENT_LIST_DIR}/sound_font_load.cpp)
target_include_directories(velqora_bench_sound_font PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(velqora_bench_sound_font PRIVATE velqora_sound benchmark::benchmark)
velqora_warnings(velqora_bench_sound_font)
