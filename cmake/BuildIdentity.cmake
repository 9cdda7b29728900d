# Writes OUT: the game's build identity, a hash over the sources of every
# folder the game is made of (paths and contents), so a replay recorded by
# one build is known to another. Rewritten only when the hash changes.
#   cmake -DSOURCE_DIR=... -DOUT=... -DFOLDERS="platform;state;..." -P BuildIdentity.cmake
set(_all "")
foreach(_folder ${FOLDERS})
  file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${_folder}/*.h ${SOURCE_DIR}/${_folder}/*.cpp)
  list(SORT _files)
  foreach(_f ${_files})
    file(SHA256 ${SOURCE_DIR}/${_f} _h)
    string(APPEND _all "${_f} ${_h}\n")
  endforeach()
endforeach()
string(SHA256 _sum "${_all}")
string(SUBSTRING ${_sum} 0 16 _short)
set(_text "// Made by cmake/BuildIdentity.cmake.\n#include \"platform/build_identity.h\"\n\nnamespace platform {\nconst char* buildIdentity() { return \"gridiron-${_short}\"; }\n}  // namespace platform\n")
if(EXISTS ${OUT})
  file(READ ${OUT} _old)
else()
  set(_old "")
endif()
if(NOT _old STREQUAL _text)
  file(WRITE ${OUT} "${_text}")
endif()
