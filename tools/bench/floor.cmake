# The floor for the game's start-up, memory and idle CPU, measured against the game by
# measure-floor: a bare Qt 6 window that draws one line of text, a Qt window that repaints the
# game's own recorded damage from one pixmap, and frame-watch, which sees both from the X server;
# and OpenAL Soft's own share of the game's memory, its context made alone.
if(DUNVIK_WITH_QT)
    add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
    target_link_libraries(bare_window PRIVATE Qt6::Widgets)
    add_executable(damage_floor ${CMAKE_CURRENT_LIST_DIR}/damage_floor.cpp)
    target_link_libraries(damage_floor PRIVATE Qt6::Widgets)
    find_package(X11 REQUIRED)
    if(TARGET X11::Xdamage)
        add_executable(frame_watch ${CMAKE_CURRENT_LIST_DIR}/frame_watch.cpp)
        target_link_libraries(frame_watch PRIVATE X11::X11 X11::Xdamage)
    endif()
    add_executable(openal_context_memory ${CMAKE_CURRENT_LIST_DIR}/openal_context_memory.cpp)
    target_link_libraries(openal_context_memory PRIVATE OpenAL::OpenAL)
endif()
