# Script mode: runs TOOL with ARGS (a list) and fails unless it exits with EXPECT and its output
# (standard output and error together) matches the regular expression MATCH.
execute_process(COMMAND ${TOOL} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status STREQUAL EXPECT)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT}; output:\n${out}")
endif()
if(NOT out MATCHES "${MATCH}")
  message(FATAL_ERROR "the output does not match \"${MATCH}\":\n${out}")
endif()
