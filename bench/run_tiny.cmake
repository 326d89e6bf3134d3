# Runs one benchmark program (PROGRAM) once and fails when it exits non-zero, reports an error
# other than a missing MariaDB server, or prints no figure (a time or a name=number pair).
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${rc}")
endif()
string(REGEX REPLACE "ERROR OCCURRED: 'MariaDB not configured[^\n]*" "" rest "${out}")
if(rest MATCHES "ERROR OCCURRED")
  message(FATAL_ERROR "${PROGRAM} reported an error")
endif()
if(NOT out MATCHES "[A-Za-z_/]+=[0-9.]+" AND NOT out MATCHES " [0-9.]+ (ns|us|ms|s) ")
  message(FATAL_ERROR "${PROGRAM} printed no figure")
endif()
