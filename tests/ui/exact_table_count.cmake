# Compiles exact_table_count.cpp for each case of COUNT and WRITTEN values: the matching one must
# build, the others must stop at the table's own message, not at some other error.
# cmake -DCXX=... -DSOURCE_DIR=... -P exact_table_count.cmake
set(message "the table lists a different number of values than its count")
foreach(case "3;3;builds" "3;2;fails" "2;3;fails")
    list(GET case 0 count)
    list(GET case 1 written)
    list(GET case 2 expected)
    execute_process(
        COMMAND ${CXX} -std=c++20 -fsyntax-only -I${SOURCE_DIR} -DCOUNT=${count} -DWRITTEN=${written}
                ${SOURCE_DIR}/tests/ui/exact_table_count.cpp
        RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(expected STREQUAL "builds" AND NOT status EQUAL 0)
        message(FATAL_ERROR "${written} values for ${count} rows should build:\n${errors}")
    endif()
    if(expected STREQUAL "fails")
        string(FIND "${errors}" "${message}" found)
        if(status EQUAL 0 OR found EQUAL -1)
            message(FATAL_ERROR "${written} values for ${count} rows should stop the build with \"${message}\":\n${errors}")
        endif()
    endif()
endforeach()
