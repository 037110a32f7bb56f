# The game played with game pads, headless: SDL's virtual pads on the virtual clock.
if(DUNVIK_WITH_QT)
    add_executable(pads_test ${CMAKE_CURRENT_LIST_DIR}/pads_test.cpp)
    target_include_directories(pads_test PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(pads_test PRIVATE dunvik_game dunvik_replay dunvik_ui_sdl SDL2::SDL2 GTest::gtest_main)
    gtest_discover_tests(pads_test TEST_PREFIX "shell." DISCOVERY_MODE PRE_TEST)
endif()
