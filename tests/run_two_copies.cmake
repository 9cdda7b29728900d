# Runs two scripted sessions at the same time on one fresh settings file, then
# a third that must find what each of them stored.
set(store ${WORK}/two-copies.json)
file(REMOVE ${store} ${store}.lock ${store}.backup-1 ${store}.backup-2 ${store}.backup-3)
execute_process(COMMAND ${SIM} --script ${FIRST} --settings ${store}
                COMMAND ${SIM} --script ${SECOND} --settings ${store}
                RESULTS_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT got STREQUAL "0;0")
  message(FATAL_ERROR "the two sessions: exit ${got}\n${out}${err}")
endif()
execute_process(COMMAND ${SIM} --script ${CHECK} --settings ${store} RESULT_VARIABLE got
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT got STREQUAL "0")
  message(FATAL_ERROR "${CHECK}: exit ${got}\n${out}${err}")
endif()
