# The window's start-up time, memory and CPU, measured on the real game by measure-window. The
# start-up time comes from dunvik-first-frame: the game's own entry, built with a probe that
# reports the first painted frame and quits.
if(DUNVIK_WITH_QT)
    add_executable(window_probe ${CMAKE_CURRENT_LIST_DIR}/window_probe.cpp)
    add_executable(dunvik-first-frame ${PROJECT_SOURCE_DIR}/shell/main.cpp ${PROJECT_SOURCE_DIR}/shell/play_entry.cpp
                                      ${PROJECT_SOURCE_DIR}/shell/settings_entry.cpp
                                      ${CMAKE_CURRENT_LIST_DIR}/first_frame_probe.cpp)
    target_link_libraries(dunvik-first-frame PRIVATE $<TARGET_PROPERTY:dunvik,LINK_LIBRARIES>)
    target_compile_definitions(dunvik-first-frame PRIVATE $<TARGET_PROPERTY:dunvik,COMPILE_DEFINITIONS>)
endif()
