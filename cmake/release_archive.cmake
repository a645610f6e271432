# Packs a game directory's tree into a release archive: the files named in FILES (paths
# below GAME_DIR) are copied into STAGE and packed from there, so that unpacking the archive
# into a game directory installs them.
#   cmake -DGAME_DIR=... -DSTAGE=... -DOUTPUT=....tar.gz|.zip -DFILES="a;b" -P release_archive.cmake
file(REMOVE_RECURSE ${STAGE})
foreach(relative ${FILES})
  get_filename_component(folder ${relative} DIRECTORY)
  file(COPY ${GAME_DIR}/${relative} DESTINATION ${STAGE}/${folder})
endforeach()
if(OUTPUT MATCHES "\\.zip$")
  set(format --format=zip)
  set(mode cf)
else()
  set(format --format=gnutar)
  set(mode czf)
endif()
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar ${mode} ${OUTPUT} ${format} -- addons
  WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "could not pack ${OUTPUT}")
endif()
