# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program with a design file on its command line, on an X
# server and accessibility bus of its own, and compares what a screen reader
# reads of its window (probe_window.py) with the expected output: NAME.hu.expected under
# LC_ALL=hu_HU.UTF-8, NAME.C.expected under LC_ALL=C, NAME.expected under both.
#
#   -DPROGRAM=path          the program
#   -DFILE=name             the design file it is given, as given
#   -DMESSAGE=ON            a message box is to be answered first
#   -DINPUTS=path           the files of this folder are copied where it runs
#   -DNONREGULAR=ON         FILE is made there as no regular file: a named
#                           pipe, a socket or a folder by its name's end
#                           (make_nonregular_files.py)
#   -DEXPECTED=path/NAME    the expected output
#   -DWORK_DIR=path         it runs in a fresh folder below it
cmake_minimum_required(VERSION 3.25)

string(REGEX REPLACE "[_.].*" "" locale "$ENV{LC_ALL}")  # hu_HU.UTF-8 -> hu
set(work "${WORK_DIR}/${locale}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(GLOB inputs "${INPUTS}/*")
file(COPY ${inputs} DESTINATION "${work}")
get_filename_component(here "${CMAKE_SCRIPT_MODE_FILE}" DIRECTORY)
if(NONREGULAR)
    execute_process(COMMAND /usr/bin/python3 "${here}/make_nonregular_files.py" "${FILE}" WORKING_DIRECTORY "${work}"
                    COMMAND_ERROR_IS_FATAL ANY)
endif()

set(message_flag)
if(MESSAGE)
    set(message_flag --message)
endif()
# Debian's own Python, which has pyatspi; another python3 on the PATH may not.
execute_process(COMMAND /usr/bin/python3 "${here}/probe_window.py" ${message_flag}
                        "${PROGRAM}" "${FILE}"
                WORKING_DIRECTORY "${work}"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "probe_window.py failed (${code}):\n${errors}")
endif()

set(expected_file "${EXPECTED}.${locale}.expected")
if(NOT EXISTS "${expected_file}")
    set(expected_file "${EXPECTED}.expected")
endif()
file(READ "${expected_file}" expected)
if(NOT output STREQUAL expected)
    file(WRITE "${work}/expected" "${expected}")
    file(WRITE "${work}/output" "${output}")
    execute_process(COMMAND diff -u --label expected --label output "${work}/expected" "${work}/output")
    message(FATAL_ERROR "the window differs from ${expected_file} (diff above); standard error:\n${errors}")
endif()
