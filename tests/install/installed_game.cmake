# Installs the build into a temporary DESTDIR (as a package or `./build.sh install` lays it out) and
# starts the installed executable from another folder: it must name and read the installed data,
# not the source tree's, and reach the title's first frame under SDL's dummy video driver. A copy
# of it with no data beside it must say where it looked instead of reading the source tree.
file(REMOVE_RECURSE ${WORK})
set(root ${WORK}/root)
set(ENV{DESTDIR} ${root})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr OUTPUT_QUIET ERROR_VARIABLE errors
                RESULT_VARIABLE code)
unset(ENV{DESTDIR})
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()
foreach(installed bin/dreamward share/dreamward/content/cards.json share/dreamward/painted/CharPics
                  share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
                  share/icons/hicolor/32x32/apps/dreamward.png share/icons/hicolor/256x256/apps/dreamward.png)
  if(NOT EXISTS ${root}/usr/${installed})
    message(FATAL_ERROR "the install lacks /usr/${installed}")
  endif()
endforeach()

file(MAKE_DIRECTORY ${WORK}/elsewhere)
file(REAL_PATH ${root}/usr/share/dreamward data)
execute_process(COMMAND ${root}/usr/bin/dreamward --version WORKING_DIRECTORY ${WORK}/elsewhere
                OUTPUT_VARIABLE version RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT version STREQUAL "dreamward ${VERSION}\ndata folder: ${data}\n")
  message(FATAL_ERROR "the installed executable says (exit code ${code}):\n${version}\ninstead of version ${VERSION} and ${data}")
endif()

set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${root}/usr/bin/dreamward --save-dir ${WORK}/saves --frames 1 --screenshot title.png
                WORKING_DIRECTORY ${WORK}/elsewhere ERROR_VARIABLE errors RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/elsewhere/title.png)
  message(FATAL_ERROR "the installed game did not reach its title (exit code ${code}): ${errors}")
endif()

file(COPY ${root}/usr/bin/dreamward DESTINATION ${WORK}/lonely)
execute_process(COMMAND ${WORK}/lonely/dreamward --check-content WORKING_DIRECTORY ${WORK}/elsewhere
                ERROR_VARIABLE errors RESULT_VARIABLE code)
if(code EQUAL 0 OR NOT errors MATCHES "cannot find the game's data folder \\(looked in [^\n]*/lonely/data\\)")
  message(FATAL_ERROR "a copy without its data (exit code ${code}) says: ${errors}")
endif()
message("-- installed into ${root}/usr: it reads ${data} and shows its title")
