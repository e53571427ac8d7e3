# Runs PROGRAM with ARGUMENTS (a list) with every way to a display removed
# from the environment, and checks its exit code and what it wrote to each
# stream. Usage: cmake -DPROGRAM=... -DARGUMENTS=... -DEXPECTED_CODE=...
#   -DSTDOUT_REGEX=... -DSTDERR_REGEX=... -P run_without_display.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY --unset=WAYLAND_DISPLAY
    ${PROGRAM} ${ARGUMENTS}
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 20)
set(failed FALSE)
if(NOT code STREQUAL EXPECTED_CODE)
  message("exit code: '${code}', expected ${EXPECTED_CODE}")
  set(failed TRUE)
endif()
if(NOT out MATCHES "${STDOUT_REGEX}")
  message("standard output does not match '${STDOUT_REGEX}':\n${out}")
  set(failed TRUE)
endif()
if(NOT err MATCHES "${STDERR_REGEX}")
  message("standard error does not match '${STDERR_REGEX}':\n${err}")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS}: not as expected")
endif()
