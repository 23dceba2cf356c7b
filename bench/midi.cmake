# MIDI output: building one tuning message, and a whole-scale send through a real JACK server
# to a JACK MIDI input (a private jackd is started when JACK_DEFAULT_SERVER is not given); the
# idle cost of the MIDI client and how soon the first note after start arrives.
if(TARGET velqora_test_support)
  add_executable(velqora_bench_midi
    ${CMAKE_CURRENT_LIST_DIR}/midi_send.cpp
    ${PROJECT_SOURCE_DIR}/tests/midi/PrivateJackServer.cpp)
  target_include_directories(velqora_bench_midi PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(velqora_bench_midi PRIVATE velqora_midi velqora_test_support benchmark::benchmark)
  velqora_warnings(velqora_bench_midi)

  add_executable(velqora_bench_midi_idle
    ${CMAKE_CURRENT_LIST_DIR}/midi_idle.cpp
    ${PROJECT_SOURCE_DIR}/tests/midi/PrivateJackServer.cpp)
  target_include_directories(velqora_bench_midi_idle PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(velqora_bench_midi_idle PRIVATE velqora_midi velqora_test_support benchmark::benchmark)
  velqora_warnings(velqora_bench_midi_idle)
endif()

# The bare JACK client the idle and --send figures are held against, and the comparisons.
if(TARGET velqora_test_support)
  if(NOT TARGET PkgConfig::JACK)
    pkg_check_modules(JACK REQUIRED IMPORTED_TARGET jack)
  endif()
  add_executable(velqora_bench_bare_jack_client ${CMAKE_CURRENT_LIST_DIR}/bare_jack_client.cpp)
  target_link_libraries(velqora_bench_bare_jack_client PRIVATE PkgConfig::JACK)
  velqora_warnings(velqora_bench_bare_jack_client)
  add_dependencies(velqora_bench_midi_idle velqora_bench_bare_jack_client velqora)
  target_compile_definitions(velqora_bench_midi_idle PRIVATE
    VELQORA_BARE_JACK_CLIENT="$<TARGET_FILE:velqora_bench_bare_jack_client>"
    VELQORA_PROGRAM="$<TARGET_FILE:velqora>")
endif()

# MIDI IN on the ALSA sequencer, idle and a note's way to the handler; run in the test machine.
pkg_check_modules(ALSA IMPORTED_TARGET alsa)
if(ALSA_FOUND)
  add_executable(velqora_bench_midi_alsa_input ${CMAKE_CURRENT_LIST_DIR}/midi_alsa_input.cpp)
  target_link_libraries(velqora_bench_midi_alsa_input PRIVATE velqora_midi PkgConfig::ALSA benchmark::benchmark)
  velqora_warnings(velqora_bench_midi_alsa_input)
endif()

# `velqora --send` to a receiver killed while the send is under way, hundreds of times.
if(TARGET velqora_test_support)
  add_executable(velqora_bench_midi_killed_receiver ${CMAKE_CURRENT_LIST_DIR}/midi_send_killed_receiver.cpp)
  target_link_libraries(velqora_bench_midi_killed_receiver PRIVATE PkgConfig::JACK)
  velqora_warnings(velqora_bench_midi_killed_receiver)
  add_dependencies(velqora_bench_midi_killed_receiver velqora)
  target_compile_definitions(velqora_bench_midi_killed_receiver PRIVATE VELQORA_PROGRAM="$<TARGET_FILE:velqora>")
endif()

# On stage: a memory recalled from a bound pedal, and Write All 16, timed in the server's frames.
if(TARGET velqora_test_support)
  add_executable(velqora_bench_stage
    ${CMAKE_CURRENT_LIST_DIR}/stage_recall.cpp
    ${PROJECT_SOURCE_DIR}/tests/midi/PrivateJackServer.cpp)
  target_include_directories(velqora_bench_stage PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(velqora_bench_stage PRIVATE velqora_editor velqora_test_support benchmark::benchmark)
  velqora_warnings(velqora_bench_stage)
endif()

# The same recall over the ALSA sequencer, timed on the clock; run in the test machine.
if(ALSA_FOUND AND TARGET velqora_editor)
  add_executable(velqora_bench_stage_alsa
    ${CMAKE_CURRENT_LIST_DIR}/stage_recall_alsa.cpp
    ${PROJECT_SOURCE_DIR}/tests/vm/AlsaReceiver.cpp)
  target_include_directories(velqora_bench_stage_alsa PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(velqora_bench_stage_alsa PRIVATE velqora_editor PkgConfig::ALSA benchmark::benchmark)
  velqora_warnings(velqora_bench_stage_alsa)
endif()
