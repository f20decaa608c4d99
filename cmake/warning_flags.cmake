# The warnings every C++ file of the project is built with, for the main build
# and for the Linux-side test programs that the Windows build makes on its own.
set(DRAWMATE_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    -Wmissing-declarations)
