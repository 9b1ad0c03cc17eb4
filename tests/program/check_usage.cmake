# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program with a command line that is not its own: it must print
# its usage on standard error, nothing on standard output, and end with exit
# status 2 at once, before any window (the test's timeout catches a window,
# which under the offscreen platform waits for a user).
#
#   -DPROGRAM=path          the program
#   -DARGUMENTS=a|b         its arguments, separated by "|"
#   -DUSAGE=regex           how the usage begins; the Hungarian one without it
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" arguments "${ARGUMENTS}")
execute_process(COMMAND "${PROGRAM}" ${arguments}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE code)
if(NOT code STREQUAL "2")
    message(FATAL_ERROR "exit status ${code}, expected 2; standard error:\n${errors}")
endif()
if(NOT DEFINED USAGE)
    set(USAGE "^Használat: velunka \\[FÁJL\\]\n")
endif()
if(NOT errors MATCHES "${USAGE}" OR NOT output STREQUAL "")
    message(FATAL_ERROR "no usage on standard error, or output on standard output:\n${errors}\n${output}")
endif()
