# The window's start-up time, memory and CPU, measured on the real game by measure-window.
if(DUNVIK_WITH_QT)
    add_executable(window_probe ${CMAKE_CURRENT_LIST_DIR}/window_probe.cpp)
endif()
