# Runs the game for one screenshot (GRIDIRON_SCREENSHOT=SHOT after FRAME
# frames), under XVFB when given, with a home of its own (HOME) so nothing of
# the user's is touched, and checks its exit status (WANT) and its message
# (PATTERN).
set(cmd ${CMAKE_COMMAND} -E env HOME=${HOME} XDG_DATA_HOME=${HOME}/data XDG_CONFIG_HOME=${HOME}/config
        GRIDIRON_SCREENSHOT=${SHOT} GRIDIRON_SCREENSHOT_FRAME=${FRAME} ${PROGRAM})
if(XVFB)
  set(cmd ${XVFB} -a -s "-screen 0 640x360x24" ${cmd})
endif()
file(MAKE_DIRECTORY ${HOME})
execute_process(COMMAND ${cmd} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT got STREQUAL WANT OR NOT "${out}${err}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "exit ${got}, expected ${WANT} and a message matching \"${PATTERN}\"\n${out}${err}")
endif()
