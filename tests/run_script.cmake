# Runs one scripted session through gridiron-sim and checks its exit status:
# 0, or the status named by a "# expect-exit: N" first line.
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(want 0)
if(first MATCHES "^# *expect-exit: *([0-9]+)")
  set(want ${CMAKE_MATCH_1})
endif()
execute_process(COMMAND ${SIM} --script ${SCRIPT} RESULT_VARIABLE got
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "${SCRIPT}: exit ${got}, expected ${want}\n${out}${err}")
endif()
