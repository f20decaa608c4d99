# Code that differs by operating system is a pair of files, STEM_posix.cpp and
# STEM_windows.cpp; a target takes the one of the system it is built for (the
# web build is POSIX).
#
#   target_operating_system_sources(drawmate_command_line byte_output)
#   # byte_output_posix.cpp on Linux and the web, byte_output_windows.cpp on Windows
function(target_operating_system_sources target)
  if(WIN32)
    set(suffix _windows.cpp)
  else()
    set(suffix _posix.cpp)
  endif()
  foreach(stem IN LISTS ARGN)
    target_sources(${target} PRIVATE ${stem}${suffix})
  endforeach()
endfunction()
