# One look at SDL for game pad news, with and without a pad attached.
if(TARGET benchmark::benchmark AND DUNVIK_WITH_QT)
    add_executable(bench_pads ${CMAKE_CURRENT_LIST_DIR}/pads_bench.cpp)
    target_include_directories(bench_pads PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(bench_pads PRIVATE dunvik_ui_sdl SDL2::SDL2 benchmark::benchmark)
endif()

# The whole window's CPU with and without a pad attached, run by measure-pads.
if(DUNVIK_WITH_QT)
    add_executable(pads_cpu_probe ${CMAKE_CURRENT_LIST_DIR}/pads_cpu_probe.cpp)
    target_include_directories(pads_cpu_probe PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(pads_cpu_probe PRIVATE dunvik_game dunvik_ui_qt SDL2::SDL2)
endif()
