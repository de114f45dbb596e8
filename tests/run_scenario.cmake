# Runs one driver scenario against the real executable in an empty save folder; fails on a
# non-zero exit and shows the driver's replies.
#
# A scenario that is a folder holds several scripts (1.txt, 2.txt, ...): each is a launch of its
# own, run in that order over the same save folder, as a player who quits the game and starts it
# again finds what the last launch saved.
#
# A script may begin with "# content: NAME": it then plays on the fixed content of
# tests/scenario_content/NAME (a mod folder), so that its numbers do not follow the shipped balance.
#
# A script with the line "# adverts: simulated" plays with the simulated advert provider, as the
# bot's recorded runs do; without it the game has none, as a desktop game.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(IS_DIRECTORY ${SCRIPT})
  file(GLOB launches ${SCRIPT}/*.txt)
  list(SORT launches COMPARE NATURAL)
  if(NOT launches)
    message(FATAL_ERROR "scenario ${SCRIPT} holds no scripts")
  endif()
else()
  set(launches ${SCRIPT})
endif()
foreach(launch ${launches})
  message("-- launch ${launch}")
  file(STRINGS ${launch} content LIMIT_COUNT 1 REGEX "^# content: ")
  set(mod)
  if(content)
    string(REGEX REPLACE "^# content: " "" content "${content}")
    set(mod --mod ${CONTENT}/${content})
  endif()
  file(STRINGS ${launch} adverts LIMIT_COUNT 1 REGEX "^# adverts: simulated$")
  set(provider)
  if(adverts)
    set(provider --adverts simulated)
  endif()
  execute_process(COMMAND ${EXE} --headless ${launch} --save-dir ${WORK}/saves --seed 1 ${mod} ${provider}
                  OUTPUT_VARIABLE replies ERROR_VARIABLE errors RESULT_VARIABLE code)
  message("${replies}${errors}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "scenario ${launch} failed with exit code ${code}")
  endif()
endforeach()
