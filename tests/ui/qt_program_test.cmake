# Starts the real program, built with the first-frame probe, on Qt's offscreen platform and OpenAL
# Soft's silent output in an empty working directory, and expects it to paint its window, exit
# with status 0 and write nothing.
# Usage: cmake -DGAME=path/to/dunvik-first-frame -DWORKDIR=scratch/dir -P qt_program_test.cmake
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null ${GAME}
    WORKING_DIRECTORY ${WORKDIR}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    TIMEOUT 60)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the game ended with ${status}")
endif()
if(NOT output MATCHES "^first-frame-us [0-9]+\n$")
    message(FATAL_ERROR "the game did not report a painted frame: ${output}")
endif()
file(GLOB written ${WORKDIR}/*)
if(written)
    message(FATAL_ERROR "the game wrote files at start-up: ${written}")
endif()
