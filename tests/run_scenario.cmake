# Runs one driver scenario against the real executable in an empty save folder; fails on a
# non-zero exit and shows the driver's replies.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${EXE} --headless ${SCRIPT} --save-dir ${WORK}/saves --seed 1
                OUTPUT_VARIABLE replies ERROR_VARIABLE errors RESULT_VARIABLE code)
message("${replies}${errors}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed with exit code ${code}")
endif()
