# The built-in sound through a real JACK server: how soon a press is heard, and what the sound
# costs while a note sounds, while it is on and silent, and while it is off, beside the
# standalone fluidsynth command doing the same on the same server.
if(TARGET velqora_test_support)
  add_executable(velqora_bench_sound
    ${CMAKE_CURRENT_LIST_DIR}/sound_audio.cpp
    ${PROJECT_SOURCE_DIR}/tests/midi/PrivateJackServer.cpp)
  target_include_directories(velqora_bench_sound PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(velqora_bench_sound PRIVATE velqora_sound velqora_test_support Qt6::Core benchmark::benchmark)
  velqora_warnings(velqora_bench_sound)
endif()
