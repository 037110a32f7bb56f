# The running game's own measurements: its race ticks in the real window (measure-ticks) and the
# CPU of a race under a virtual X server (measure-race-cpu).
if(DUNVIK_WITH_QT)
    add_executable(tick_probe ${CMAKE_CURRENT_LIST_DIR}/tick_probe.cpp)
    target_link_libraries(tick_probe PRIVATE dunvik_game dunvik_ui_qt dunvik_sound_openal)
endif()
# The latency of the game's sound stream as a sound server sees it, measured by
# measure-sound-latency through a private PulseAudio server.
if(DUNVIK_WITH_QT)
    add_executable(sound_latency_probe ${CMAKE_CURRENT_LIST_DIR}/sound_latency_probe.cpp)
    target_link_libraries(sound_latency_probe PRIVATE dunvik_sound_openal dunvik_sound_assets)
endif()
