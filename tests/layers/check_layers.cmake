# Fails when a file under SOURCE_DIR includes a room it may not look at.
# LAYERS=plugin (src/): the rooms below the plug-in object (services, config, gameaccess,
# messaging) look at none above them; grab and spawn look at neither each other nor more of
# core than the plug-in object's declaration; services, at the bottom, looks at no other room.
# LAYERS=simulator (sim/): the host and the engine look at neither each other nor the game;
# common looks at no other room; the game looks at none but common's game door, its stop
# for methods it does not offer and the stopping tables it builds its interfaces on.
#   cmake -DLAYERS=plugin|simulator -DSOURCE_DIR=<dir holding the rooms> -P check_layers.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "SOURCE_DIR is not a directory: '${SOURCE_DIR}'")
endif()

# check(ROOM EXCEPTIONS FORBIDDEN...): every include of ROOM's files that starts with a
# FORBIDDEN "room/" is reported, except the files EXCEPTIONS names, separated by commas
# ("none": no exception).
set(violations "")
function(check room exceptions)
  set(forbidden ${ARGN})
  string(REPLACE "," ";" exceptions "${exceptions}")
  file(GLOB_RECURSE files "${SOURCE_DIR}/${room}/*.h" "${SOURCE_DIR}/${room}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" included "${line}")
      string(REGEX REPLACE "/.*$" "" target "${included}")
      if(NOT target IN_LIST forbidden)
        continue()
      endif()
      if(included IN_LIST exceptions)
        continue()
      endif()
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      list(APPEND violations "${shown} includes ${included}")
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

if(LAYERS STREQUAL "plugin")
  check(services none config core gameaccess grab messaging spawn)
  foreach(room config gameaccess messaging)
    check(${room} none core grab spawn)
  endforeach()
  check(grab core/quorvel_plugin.h core spawn)
  check(spawn core/quorvel_plugin.h core grab)
elseif(LAYERS STREQUAL "simulator")
  check(common none game host server sim_engine)
  check(host none game server sim_engine)
  check(sim_engine none game host server)
  check(game common/sim_game.h,common/not_offered.h,common/unoffered_game_interfaces.h common host server sim_engine)
  check(server none game program)
else()
  message(FATAL_ERROR "LAYERS is plugin or simulator, not '${LAYERS}'")
endif()

if(violations)
  list(JOIN violations "\n  " shown)
  message(FATAL_ERROR "Includes against the layers (docs/architecture.md):\n  ${shown}")
endif()
message(STATUS "Every include looks down")
