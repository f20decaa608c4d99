# Building for the web with Debian's Emscripten (3.1.6 on Debian 12, 3.1.69 on
# Debian 13): WebAssembly and its JavaScript loader, run by a browser, or by
# node for the tests.
#
#   cmake -S . -B build/web --toolchain cmake/emscripten-wasm.cmake
#
# emcc runs its JavaScript tools with Debian's node, which finds their modules
# (acorn among them) only in Debian's module folder when another node comes
# first on PATH; every compile and link is told where that folder is.
set(DRAWMATE_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Debian's Emscripten")
if(NOT EXISTS ${DRAWMATE_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
  message(FATAL_ERROR "No Emscripten in ${DRAWMATE_EMSCRIPTEN_ROOT} "
                      "(scripts/install-deps web installs Debian's emscripten)")
endif()

set(DRAWMATE_NODE_MODULES /usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=${DRAWMATE_NODE_MODULES})
set(CMAKE_C_COMPILER_LAUNCHER env NODE_PATH=${DRAWMATE_NODE_MODULES})
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${DRAWMATE_NODE_MODULES})
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=${DRAWMATE_NODE_MODULES})
set(ENV{NODE_PATH} ${DRAWMATE_NODE_MODULES})

# Programs built for node (the tests, the draw tools) run through one wrapper,
# which picks Debian's node and the flags each Emscripten's output needs.
get_filename_component(CMAKE_CROSSCOMPILING_EMULATOR
                       ${CMAKE_CURRENT_LIST_DIR}/../scripts/node-run ABSOLUTE)

include(${DRAWMATE_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
