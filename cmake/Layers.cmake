# The layers of the tree, bottom up. A folder may include its own files and
# those of the folders on the layers below it; never a folder beside it or
# above it. Each folder builds as a library linking only what lies below, and
# CheckLayers.cmake reads every #include line against this table.
set(GRIDIRON_LAYERS
  "platform assets"
  "state ads"
  "players"
  "playcalling"
  "match"
  "frontend"
  "scenes"
  "bots"
  "app tools"
  "tests")

# Every folder of the table, and each one's layer (GRIDIRON_LAYER_<folder>).
set(GRIDIRON_LAYER_FOLDERS)
set(_rank 0)
foreach(_layer ${GRIDIRON_LAYERS})
  string(REPLACE " " ";" _members "${_layer}")
  foreach(_folder ${_members})
    set(GRIDIRON_LAYER_${_folder} ${_rank})
    list(APPEND GRIDIRON_LAYER_FOLDERS ${_folder})
  endforeach()
  math(EXPR _rank "${_rank} + 1")
endforeach()
