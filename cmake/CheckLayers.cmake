# Fails, listing each offending line, when a file includes a folder on its own
# layer or a layer above it (the table is in Layers.cmake). Run as a build
# step, so an edit that adds such an include fails the next build.
#   cmake -DSOURCE_DIR=<tree> [-DSTAMP=<file>] -P CheckLayers.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: set SOURCE_DIR")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

set(faults)
foreach(folder ${GRIDIRON_LAYER_FOLDERS})
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][A-Za-z_]+/")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([A-Za-z_]+)/.*" "\\1" target "${line}")
      # Folders outside the table (system and library headers) are no layer.
      if(NOT DEFINED GRIDIRON_LAYER_${target} OR target STREQUAL folder)
        continue()
      endif()
      if(NOT GRIDIRON_LAYER_${target} LESS GRIDIRON_LAYER_${folder})
        string(STRIP "${line}" line)
        list(APPEND faults "  ${file}: ${line} (${target} is not below ${folder})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  string(REPLACE ";" "\n" faults "${faults}")
  message(FATAL_ERROR "${count} include(s) run up or across the layers (cmake/Layers.cmake):\n${faults}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
