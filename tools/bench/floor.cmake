# The floor for the game's start-up, memory and idle CPU: a bare Qt 6 window that draws one line
# of text, measured against the game by measure-floor.
if(DUNVIK_WITH_QT)
    add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
    target_link_libraries(bare_window PRIVATE Qt6::Widgets)
endif()
