# The bot's run written down with --record replays headless through the driver to the same end:
# every command it wrote is one the driver carries out, and the fate points at the end agree.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/saves)
foreach(mode 病栋 梦魇 恶意 训练)
  execute_process(COMMAND ${EXE} --autoplay 1 --mode ${mode} --seed 21 --record ${WORK}/${mode}.txt
                  OUTPUT_VARIABLE played RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the bot's run of ${mode} failed: ${played}")
  endif()
  file(REMOVE_RECURSE ${WORK}/saves)
  execute_process(COMMAND ${EXE} --headless ${WORK}/${mode}.txt --adverts simulated --save-dir ${WORK}/saves
                  OUTPUT_VARIABLE replies RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    string(REGEX MATCH "[^\n]*\"ok\":false[^\n]*" failure "${replies}")
    message(FATAL_ERROR "the record of ${mode} does not replay: ${failure}")
  endif()
endforeach()
