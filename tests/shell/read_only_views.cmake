# Compiles read_only_views.cpp, whose static assertions hold only while every read-only view of
# the window refuses to write and the parts' own bindings still write.
# cmake -DCXX=... -DSOURCE_DIR=... -P read_only_views.cmake
execute_process(
    COMMAND ${CXX} -std=c++20 -fsyntax-only -I${SOURCE_DIR} ${SOURCE_DIR}/tests/shell/read_only_views.cpp
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "A read-only view of the window writes, or a part's binding does not:\n${errors}")
endif()
