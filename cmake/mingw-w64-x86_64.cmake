# Cross-building the Windows programs on Debian with MinGW-w64 (64-bit, the
# POSIX thread model so that std::thread and std::mutex work), for Windows 10 and 11.
#
#   cmake -S . -B build/windows --toolchain cmake/mingw-w64-x86_64.cmake
#
# The programs link statically: an .exe needs no runtime DLL beside it. Tests run
# under Wine through tests/wine/wine-run, which keeps them in a prefix of their own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DRAWMATE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DRAWMATE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DRAWMATE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DRAWMATE_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${DRAWMATE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# 0x0A00: Windows 10. Declaring it makes the headers offer what older systems lack.
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00 -DUNICODE -D_UNICODE")
set(CMAKE_C_FLAGS_INIT "${CMAKE_CXX_FLAGS_INIT}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

get_filename_component(CMAKE_CROSSCOMPILING_EMULATOR
                       ${CMAKE_CURRENT_LIST_DIR}/../tests/wine/wine-run ABSOLUTE)
