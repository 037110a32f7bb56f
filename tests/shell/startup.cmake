# Start-up, the demo mode and the menu commands, headless.
add_executable(startup_test
    ${CMAKE_CURRENT_LIST_DIR}/startup_test.cpp
)
target_include_directories(startup_test PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(startup_test PRIVATE dunvik_game GTest::gtest_main)
gtest_discover_tests(startup_test TEST_PREFIX "shell." DISCOVERY_MODE PRE_TEST)
