# Installs a release archive the way an operator does, by unpacking it into the game folder of
# a server tree that holds nothing but the game (its server library and gameinfo.txt) and the
# host (its library, and its plug-in list with a line of the operator's), adding our line to
# that list as INSTALL.txt says, and runs a scenario there.
#   cmake -DARCHIVE=... -DGAME_LIBRARY=... -DGAME_INFO=... -DHOST_LIBRARY=... -DSIM=... [-DEMULATOR=wine]
#         -DSCENARIO=... -DWORK=... -P check_release.cmake
function(fail)
  message(FATAL_ERROR ${ARGN})
endfunction()

file(REMOVE_RECURSE ${WORK})
set(ROOT ${WORK})
set(WORK ${ROOT}/game)
file(MAKE_DIRECTORY ${WORK}/bin)
file(COPY ${GAME_LIBRARY} DESTINATION ${WORK}/bin)
file(COPY ${GAME_INFO} DESTINATION ${WORK})
file(COPY ${HOST_LIBRARY} DESTINATION ${WORK}/addons/metamod/bin)
set(other_plugin "; the operator's own list, its plug-in taken out for now\n; other addons/other/bin/other_mm\n")
file(WRITE ${WORK}/addons/metamod/metaplugins.ini "${other_plugin}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ARCHIVE} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  fail("${ARCHIVE} does not unpack")
endif()

file(GLOB_RECURSE unpacked RELATIVE ${WORK}/addons ${WORK}/addons/*)
list(FILTER unpacked EXCLUDE REGEX "^metamod/(metaplugins.ini|bin/)")
list(SORT unpacked)
get_filename_component(archive_name ${ARCHIVE} NAME)
if(archive_name MATCHES "windows")
  set(binary quorvel_mm.dll)
else()
  set(binary quorvel_mm_i486.so)
endif()
set(expected metamod/quorvel.vdf quorvel/INSTALL.txt quorvel/LICENSE.txt quorvel/bin/${binary} quorvel/quorvel_config.txt.sample)
if(NOT unpacked STREQUAL expected)
  fail("${archive_name} holds addons/ ${unpacked}, not ${expected}")
endif()

# A first install copies the sample into place, as INSTALL.txt says; an upgrade unpacked over
# the installed files leaves the configuration as the operator edited it.
configure_file(${WORK}/addons/quorvel/quorvel_config.txt.sample ${WORK}/addons/quorvel/quorvel_config.txt COPYONLY)
file(READ ${WORK}/addons/quorvel/quorvel_config.txt sample)
file(WRITE ${WORK}/addons/quorvel/quorvel_config.txt "// edited\n${sample}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ARCHIVE} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result)
file(READ ${WORK}/addons/quorvel/quorvel_config.txt kept)
if(NOT result EQUAL 0 OR NOT kept STREQUAL "// edited\n${sample}")
  fail("unpacking ${archive_name} again changed the edited configuration")
endif()

# The 1.3 host's list: our line after the operator's, which stays.
file(READ ${WORK}/addons/metamod/metaplugins.ini listed)
if(NOT listed STREQUAL other_plugin)
  fail("unpacking ${archive_name} changed addons/metamod/metaplugins.ini")
endif()
file(APPEND ${WORK}/addons/metamod/metaplugins.ini "addons/quorvel/bin/quorvel_mm\n")

set(game ${WORK})
set(scenario ${SCENARIO})
if(EMULATOR)
  # The Windows program takes Windows paths.
  execute_process(COMMAND winepath -w ${WORK} OUTPUT_VARIABLE game OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND winepath -w ${SCENARIO} OUTPUT_VARIABLE scenario OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
execute_process(COMMAND ${EMULATOR} ${SIM} -game ${game} ${scenario}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
string(REPLACE "\r" "" output "${output}")
if(NOT result EQUAL 0)
  fail("the scenario ended with ${result}:\n${output}${errors}")
endif()
foreach(seen
    "Quorvel Plugin"                                      # loaded through addons/metamod/metaplugins.ini
    "5 precached models"                                  # the shipped configuration's model list
    "[console -> alice] You do not have access to that command.") # which grants nothing
  string(FIND "${output}" "${seen}" at)
  if(at EQUAL -1)
    fail("the installed server did not show \"${seen}\":\n${output}${errors}")
  endif()
endforeach()
string(FIND "${output}" "Could not load quorvel_config.txt" at)
if(NOT at EQUAL -1)
  fail("the installed configuration was not read:\n${output}")
endif()
