# The start-up load of good and of huge damaged high-score files.
if(TARGET benchmark::benchmark)
    add_executable(bench_high_file ${CMAKE_CURRENT_LIST_DIR}/high_file_bench.cpp)
    target_link_libraries(bench_high_file PRIVATE dunvik_highscore benchmark::benchmark)
endif()
