# Configures a project that reads the test-hook option as the product's build does, with nothing
# set on the command line, and fails unless the option comes out off.
#   cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P testhookdefault.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/src)
file(WRITE ${WORK_DIR}/src/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.16)\nproject(TestHookDefault NONE)\n"
     "include(${SOURCE_DIR}/cmake/KorvanTestHook.cmake)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR}/src -B ${WORK_DIR}/build
                RESULT_VARIABLE _result OUTPUT_QUIET ERROR_VARIABLE _error)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "configure failed: ${_error}")
endif()
file(STRINGS ${WORK_DIR}/build/CMakeCache.txt _line REGEX "^KORVAN_TEST_HOOK:")
if(NOT _line STREQUAL "KORVAN_TEST_HOOK:BOOL=OFF")
  message(FATAL_ERROR "KORVAN_TEST_HOOK defaults to '${_line}', not OFF")
endif()
message(STATUS "KORVAN_TEST_HOOK defaults to OFF")
