# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing of the window stays untranslated: lupdate reads the window's
# sources and the design file's messages into a copy of the committed
# English translation, which must then
# hold no text without a finished translation ("unfinished": new in the
# sources, or never translated) and no translation whose text the sources
# no longer have ("vanished" or "obsolete"). The committed .ts is never
# rewritten here; `cmake --build build --target velunka_window_lupdate`
# updates it.
#
#   -DLUPDATE=path      lupdate
#   -DSOURCE_DIR=path   the top of the tree
#   -DWORK_DIR=path     a folder of the test's own
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# The window's sources, with the folders their includes name.
foreach(folder ui model events solve physics numtext designfile)
    file(COPY "${SOURCE_DIR}/${folder}" DESTINATION "${WORK_DIR}/tree")
endforeach()
file(COPY "${SOURCE_DIR}/translations/velunka_en.ts" DESTINATION "${WORK_DIR}")

execute_process(COMMAND "${LUPDATE}" -I "${WORK_DIR}/tree" -locations none -no-ui-lines -target-language en
                        -source-language hu "${WORK_DIR}/tree/ui"
                        "${WORK_DIR}/tree/designfile/error_text.cpp" -ts "${WORK_DIR}/velunka_en.ts"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${code}):\n${output}\n${errors}")
endif()
# lupdate's complaints about the sources (a tr() it cannot place) are faults too.
string(REGEX MATCHALL "[^\n]*(warning|Qualifying with unknown|Cannot)[^\n]*" complaints "${errors}")
if(complaints)
    string(JOIN "\n" complaints ${complaints})
    message(FATAL_ERROR "lupdate complains about the sources:\n${complaints}")
endif()

file(READ "${WORK_DIR}/velunka_en.ts" ts)
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*|<extracomment>[^<]*</extracomment>[^<]*)*<translation type=\"(unfinished|vanished|obsolete)\"" faults "${ts}")
if(faults)
    string(JOIN "\n" faults ${faults})
    message(FATAL_ERROR "translations/velunka_en.ts does not match the window's texts "
                        "(unfinished: no English yet; vanished or obsolete: no longer in the sources):\n${faults}")
endif()
