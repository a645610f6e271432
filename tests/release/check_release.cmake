# Installs a release archive the way an operator does, by unpacking it into a game directory
# that holds nothing but the game's server library, and runs a scenario there.
#   cmake -DARCHIVE=... -DGAME_LIBRARY=... -DSIM=... [-DEMULATOR=wine] -DSCENARIO=... -DWORK=...
#         -P check_release.cmake
function(fail)
  message(FATAL_ERROR ${ARGN})
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/bin)
file(COPY ${GAME_LIBRARY} DESTINATION ${WORK}/bin)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ARCHIVE} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  fail("${ARCHIVE} does not unpack")
endif()

file(GLOB_RECURSE unpacked RELATIVE ${WORK}/addons ${WORK}/addons/*)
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
    "Quorvel Plugin"                                      # loaded from addons/metamod/quorvel.vdf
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
