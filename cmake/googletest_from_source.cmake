# GoogleTest for the cross-build, compiled from the source that Debian's
# googletest package installs (the host's libgtest is a Linux library).
# Defines GTest::gtest and GTest::gtest_main, as find_package(GTest) does.
set(DRAWMATE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree")
if(NOT EXISTS ${DRAWMATE_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest source in ${DRAWMATE_GOOGLETEST_SOURCE} "
                      "(scripts/install-deps installs Debian's googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${DRAWMATE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                 SYSTEM)
