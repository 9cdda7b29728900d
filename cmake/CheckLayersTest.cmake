# The layer check on two small trees: one whose includes only run down (it
# passes) and one with an include up and one across a layer (it fails and
# names both lines, and nothing else).
#   cmake -DWORK=<scratch folder> -P CheckLayersTest.cmake
set(check ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)

function(tree root)
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/platform/engine.h "#pragma once\n#include <vector>\n")
  file(WRITE ${root}/players/Player.h "#pragma once\n#include \"platform/engine.h\"\n#include \"glm/vec3.hpp\"\n")
  file(WRITE ${root}/players/positions/positions.h "#pragma once\n#include \"players/Player.h\"\n")
  file(WRITE ${root}/match/gameScript.cpp
       "#include \"playcalling/playCalls.h\"\n// #include \"scenes/stadium.h\" (a comment)\n#include \"match/gameScript.h\"\n")
  file(WRITE ${root}/tests/match_test.cpp "#include \"tools/sim/sim.h\"\n#include \"match/gameScript.h\"\n")
endfunction()

function(run root expect_failure)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -P ${check}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(expect_failure AND rc EQUAL 0)
    message(FATAL_ERROR "the check passed a tree that reaches up:\n${err}")
  elseif(NOT expect_failure AND NOT rc EQUAL 0)
    message(FATAL_ERROR "the check failed a tree whose includes run down:\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

tree(${WORK}/down)
run(${WORK}/down FALSE)

tree(${WORK}/up)
file(WRITE ${WORK}/up/playcalling/gameScriptLink.cpp "#include \"match/gameScript.h\"\n")
file(WRITE ${WORK}/up/state/globalScript.h "#pragma once\n  #  include <ads/promoAds.h>\n")
run(${WORK}/up TRUE)
foreach(want "playcalling/gameScriptLink.cpp: #include \"match/gameScript.h\" (match is not below playcalling)"
             "state/globalScript.h: #  include <ads/promoAds.h> (ads is not below state)"
             "2 include(s)")
  string(FIND "${err}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check's report lacks \"${want}\":\n${err}")
  endif()
endforeach()
