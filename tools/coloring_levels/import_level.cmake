# Runs one level import for the build and keeps the build log short: nothing
# is printed when it works, everything leveltool said when it fails.
#
#   cmake [-DDESCRIPTOR=DIR/NAME] -P import_level.cmake -- LEVELTOOL import ARGS...
#
# With DESCRIPTOR (the import's --out), the descriptor is then renamed to
# DIR/NAME.txt, the file the app's text resources look up for the path
# DIR/NAME; the level file DIR/NAME_bytes is found as it is.
set(command)
set(started FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(started)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(started TRUE)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "usage: cmake -P import_level.cmake -- LEVELTOOL import ARGS...")
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${err}${out}")
endif()
if(DEFINED DESCRIPTOR)
  file(RENAME ${DESCRIPTOR} ${DESCRIPTOR}.txt)
endif()
