# cmake -DCLANG_FORMAT=PROGRAM -DSOURCE_DIR=DIR -P clang_format.cmake
# Fails, naming the places, when a source file is not formatted as DIR/.clang-format says. The
# format is clang-format 14's: another version formats some constructs differently.
if(NOT CLANG_FORMAT OR NOT EXISTS "${CLANG_FORMAT}")
    message(FATAL_ERROR "clang-format 14 is not installed (Debian package clang-format; ./run test installs it)")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
    message(FATAL_ERROR "The sources are formatted with clang-format 14, not ${version}")
endif()

set(folders ui sound highscore race shell tools tests)
set(globs)
foreach(folder IN LISTS folders)
    list(APPEND globs "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
endforeach()
file(GLOB_RECURSE sources ${globs})
list(SORT sources)
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${sources}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Sources differ from the house format; clang-format -i FILE formats one")
endif()
