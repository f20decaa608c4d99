# Builds the web build's test pages (in the web preset's own folder, which the
# web build then goes on from), for the native tests that drive them:
#   cmake -DSOURCE_DIR=... -P build_test_pages.cmake
# Where Emscripten is not installed it says so, and the tests that need the
# pages skip, naming what is missing.
if(NOT EXISTS /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
  message("Skipped: no Emscripten here (scripts/install-deps web installs it)")
  return()
endif()
if(NOT EXISTS ${SOURCE_DIR}/build/web/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset web WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the web build does not configure")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${SOURCE_DIR}/build/web
                        --target drawmate-web-test-pages --parallel 6
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the web build's test pages do not build")
endif()
