# The start-up read of the settings file: a written one, a damaged one and a huge one.
if(TARGET benchmark::benchmark)
    add_executable(bench_settings ${CMAKE_CURRENT_LIST_DIR}/settings_bench.cpp)
    target_link_libraries(bench_settings PRIVATE dunvik_settings benchmark::benchmark)
endif()
