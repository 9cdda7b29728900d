# Runs two scripted sessions one after the other on one fresh settings file:
# what the first stores, the second must read.
set(store ${WORK}/shared-settings.json)
file(REMOVE ${store})
foreach(script ${FIRST} ${SECOND})
  execute_process(COMMAND ${SIM} --script ${script} --settings ${store} RESULT_VARIABLE got
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT got STREQUAL "0")
    message(FATAL_ERROR "${script}: exit ${got}\n${out}${err}")
  endif()
endforeach()
if(NOT EXISTS ${store})
  message(FATAL_ERROR "the first session wrote no settings file")
endif()
