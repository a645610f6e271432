# Fails when a file under SOURCE_DIR includes a room it may not look at. The rooms below the
# plug-in object (services, config, gameaccess, messaging) look at none above them; grab and
# spawn look at neither each other nor more of core than the plug-in object's declaration;
# services, at the bottom, looks at no other room.
#   cmake -DSOURCE_DIR=<dir holding the rooms> -P check_layers.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "SOURCE_DIR is not a directory: '${SOURCE_DIR}'")
endif()

# check(ROOM RULE FORBIDDEN...): every include of ROOM's files that starts with a FORBIDDEN
# "room/" is reported, except core/quorvel_plugin.h where RULE is "declaration".
set(violations "")
function(check room rule)
  set(forbidden ${ARGN})
  file(GLOB_RECURSE files "${SOURCE_DIR}/${room}/*.h" "${SOURCE_DIR}/${room}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" included "${line}")
      string(REGEX REPLACE "/.*$" "" target "${included}")
      if(NOT target IN_LIST forbidden)
        continue()
      endif()
      if(rule STREQUAL "declaration" AND included STREQUAL "core/quorvel_plugin.h")
        continue()
      endif()
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      list(APPEND violations "${shown} includes ${included}")
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

check(services none config core gameaccess grab messaging spawn)
foreach(room config gameaccess messaging)
  check(${room} none core grab spawn)
endforeach()
check(grab declaration core spawn)
check(spawn declaration core grab)

if(violations)
  list(JOIN violations "\n  " shown)
  message(FATAL_ERROR "Includes against the layers (docs/architecture.md):\n  ${shown}")
endif()
message(STATUS "Every include looks down")
