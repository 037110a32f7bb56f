add_executable(pictures_test ${CMAKE_CURRENT_LIST_DIR}/pictures_test.cpp)
target_link_libraries(pictures_test PRIVATE dunvik_pictures GTest::gtest_main)
gtest_discover_tests(pictures_test)
