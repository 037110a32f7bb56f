# The race's two 50 ms ticks and a whole headless race, on the real OpenAL Soft null output.
if(TARGET benchmark::benchmark AND DUNVIK_WITH_QT)
    add_executable(bench_race ${CMAKE_CURRENT_LIST_DIR}/race_bench.cpp)
    target_link_libraries(bench_race PRIVATE dunvik_game dunvik_sound_openal benchmark::benchmark)
endif()
