# cmake -DOBJDUMP=<objdump> -DEXECUTABLE=<file.exe> -DALLOWED=<list> -P CheckImports.cmake
# Fails unless every function in the executable's import table is on the list ALLOWED: lines of
# "dll function", '#' starting a comment. The program must start on the oldest Windows it supports
# and run as one file: a function that system lacks, or a DLL that does not ship with Windows, stops
# it before its first line runs.

cmake_minimum_required(VERSION 3.25)

file(STRINGS ${ALLOWED} allowed_lines)
set(allowed "")
foreach(line IN LISTS allowed_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line)
    string(REGEX REPLACE "[ \t]+" " " line "${line}")
    string(TOLOWER "${line}" line)
    list(APPEND allowed "${line}")
  endif()
endforeach()

execute_process(COMMAND ${OBJDUMP} -p ${EXECUTABLE} OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${EXECUTABLE}")
endif()

# Each DLL's block: "DLL Name: x.dll", a column header, then one line per function (its address,
# hint or ordinal and name), ended by an empty line.
string(REPLACE ";" "\\;" headers "${headers}")
string(REGEX REPLACE "\r?\n" ";" lines "${headers}")
set(dll "")
set(count 0)
set(foreign "")
foreach(line IN LISTS lines)
  if(line MATCHES "DLL Name: *([^ \t]+)")
    string(TOLOWER "${CMAKE_MATCH_1}" dll)
  elseif(dll AND line MATCHES "^[ \t]*$")
    set(dll "")
  elseif(dll AND line MATCHES "^[ \t]*[0-9a-fA-F]+[ \t]+([0-9]+)[ \t]*([^ \t]*)")
    math(EXPR count "${count} + 1")
    set(function "${CMAKE_MATCH_2}")
    if(NOT function OR function STREQUAL "<none>")
      set(function "ordinal-${CMAKE_MATCH_1}")
    endif()
    string(TOLOWER "${dll} ${function}" entry)
    if(NOT entry IN_LIST allowed)
      list(APPEND foreign "${dll} ${function}")
    endif()
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} imports no function at all: not the import table expected")
endif()
if(foreign)
  list(JOIN foreign "\n  " foreign)
  message(FATAL_ERROR "${EXECUTABLE} imports functions outside ${ALLOWED}:\n  ${foreign}\n"
                      "Look up newer functions at run time, or, once you have made sure that Windows XP "
                      "with Service Pack 3 has the function, add it to the list.")
endif()
message(STATUS "${EXECUTABLE}: all ${count} imported functions are on the list")
