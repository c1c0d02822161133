# Runs a command that must fail: with exit code EXIT and a line on standard error matching
# MESSAGE.
#   cmake -DEXIT=<code> -DMESSAGE=<regex> -DCOMMAND=<a;list> -P ExpectFailure.cmake
execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL EXIT)
  message(FATAL_ERROR "exit code ${rc}, expected ${EXIT}:\n${out}\n${err}")
endif()
if(NOT err MATCHES "${MESSAGE}")
  message(FATAL_ERROR "no line matching '${MESSAGE}':\n${err}")
endif()
