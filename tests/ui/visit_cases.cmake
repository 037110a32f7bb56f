# Compiles visit_cases.cpp for each CASE of visitor: one with a case for every kind must build; one
# with a case for any control, or for anything, must stop at the visit's own message; one that
# leaves a kind out must not build.
# cmake -DCXX=... -DSOURCE_DIR=... -P visit_cases.cmake
set(message "a visitor has a case for every control kind and none for any control")
foreach(case "1;builds" "2;names the catch-all" "3;names the catch-all" "4;fails")
    list(GET case 0 number)
    list(GET case 1 expected)
    execute_process(
        COMMAND ${CXX} -std=c++20 -fsyntax-only -I${SOURCE_DIR} -DCASE=${number} ${SOURCE_DIR}/tests/ui/visit_cases.cpp
        RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(expected STREQUAL "builds" AND NOT status EQUAL 0)
        message(FATAL_ERROR "visitor case ${number} should build:\n${errors}")
    endif()
    if(expected STREQUAL "fails" AND status EQUAL 0)
        message(FATAL_ERROR "visitor case ${number} should stop the build")
    endif()
    if(expected STREQUAL "names the catch-all")
        string(FIND "${errors}" "${message}" found)
        if(status EQUAL 0 OR found EQUAL -1)
            message(FATAL_ERROR "visitor case ${number} should stop the build with \"${message}\":\n${errors}")
        endif()
    endif()
endforeach()
