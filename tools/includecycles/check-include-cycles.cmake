# Fails when the units of one folder include each other in a circle.
#
#   cmake -DFOLDER=<source>/editors -DPREFIX=editors -P check-include-cycles.cmake
#
# A unit is a header together with its source file (KelQalPanel.h and .cpp; a
# private KelQalChrome_p.h counts with KelQalChrome.cpp): a base whose source
# includes a header of a unit that includes the base again knows its descendants,
# even though no header includes itself. The edges are the `#include "PREFIX/..."`
# lines of the folder's files; includes from other folders do not count.

if(NOT FOLDER OR NOT PREFIX)
  message(FATAL_ERROR "usage: cmake -DFOLDER=<dir> -DPREFIX=<include prefix> -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()

function(unit_of path out)
  get_filename_component(name "${path}" NAME_WE)
  string(REGEX REPLACE "_p$" "" name "${name}")
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

file(GLOB files "${FOLDER}/*.h" "${FOLDER}/*.cpp")
if(NOT files)
  message(FATAL_ERROR "no sources in ${FOLDER}")
endif()
set(units "")
foreach(file IN LISTS files)
  unit_of("${file}" unit)
  list(APPEND units "${unit}")
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"${PREFIX}/[^\"]+\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*\"${PREFIX}/([^\"]+)\".*" "\\1" included "${line}")
    unit_of("${included}" target)
    if(NOT target STREQUAL unit)
      set_property(GLOBAL APPEND PROPERTY "edges_${unit}" "${target}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES units)

# Depth-first search; a unit met again while it is still on the path closes a circle.
function(visit unit)
  set_property(GLOBAL PROPERTY "state_${unit}" open)
  set_property(GLOBAL APPEND PROPERTY path "${unit}")
  get_property(targets GLOBAL PROPERTY "edges_${unit}")
  foreach(target IN LISTS targets)
    get_property(state GLOBAL PROPERTY "state_${target}")
    if(state STREQUAL "open")
      get_property(path GLOBAL PROPERTY path)
      list(FIND path "${target}" at)
      list(SUBLIST path ${at} -1 circle)
      list(APPEND circle "${target}")
      list(JOIN circle " -> " text)
      set_property(GLOBAL APPEND PROPERTY circles "${text}")
    elseif(NOT state)
      visit("${target}")
    endif()
  endforeach()
  get_property(path GLOBAL PROPERTY path)
  list(POP_BACK path)
  set_property(GLOBAL PROPERTY path "${path}")
  set_property(GLOBAL PROPERTY "state_${unit}" done)
endfunction()

foreach(unit IN LISTS units)
  get_property(state GLOBAL PROPERTY "state_${unit}")
  if(NOT state)
    visit("${unit}")
  endif()
endforeach()

get_property(circles GLOBAL PROPERTY circles)
list(LENGTH units count)
if(circles)
  foreach(circle IN LISTS circles)
    message("include cycle: ${circle}")
  endforeach()
  message(FATAL_ERROR "${PREFIX}/: units include each other in a circle")
endif()
message("${PREFIX}/: ${count} units, no include cycle")
