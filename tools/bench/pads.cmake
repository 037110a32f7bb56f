# The whole window's CPU with and without a game pad attached, run by measure-pads.
if(DUNVIK_WITH_QT)
    add_executable(pads_cpu_probe ${CMAKE_CURRENT_LIST_DIR}/pads_cpu_probe.cpp)
    target_link_libraries(pads_cpu_probe PRIVATE dunvik_game dunvik_ui_qt SDL2::SDL2)
endif()
