# SPDX-License-Identifier: GPL-3.0-or-later
# Runs velunka-scenario on one scenario and compares what it prints with the
# expected output. The expected output may depend on the locale the test runs
# under: NAME.hu.expected under LC_ALL=hu_HU.UTF-8, NAME.C.expected under
# LC_ALL=C, NAME.expected under both; NAME.en.expected in English
# (LANGUAGE=en).
#
#   -DDRIVER=path         the driver
#   -DSCENARIO=path       the scenario
#   -DSTDIN=ON            hand the scenario over on standard input ("-")
#   -DEXPECTED=path/NAME  the expected output; without it, nothing is printed
#   -DEXIT_CODE=2 -DERROR=text   an error: the exit code, and a part of what
#                         standard error must say; otherwise it must stay empty
#   -DWORK_DIR=path       the driver runs in a fresh folder below it
#   -DINPUTS=path         the files of this folder are copied into it first
#   -DNONREGULAR_FILES=ON it holds a named pipe cso.velunka, a socket
#                         socket.velunka and a folder mappa.velunka too
#   -DSCALE_FACTOR=2      run with QT_SCALE_FACTOR
#   -DPNG=file -DPNG_SIZE=WxH   a picture the scenario writes, and its size
#   -DPDF=file            a PDF file the scenario writes
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED EXIT_CODE)
    set(EXIT_CODE 0)
endif()
string(REGEX REPLACE "[_.].*" "" locale "$ENV{LC_ALL}")  # hu_HU.UTF-8 -> hu
if("$ENV{LANGUAGE}" MATCHES "^en")
    set(locale en)
endif()

set(work "${WORK_DIR}/${locale}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
if(INPUTS)
    file(GLOB inputs "${INPUTS}/*")
    file(COPY ${inputs} DESTINATION "${work}")
endif()
if(NONREGULAR_FILES)
    get_filename_component(here "${CMAKE_SCRIPT_MODE_FILE}" DIRECTORY)
    execute_process(COMMAND /usr/bin/python3 "${here}/../program/make_nonregular_files.py"
                    WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
endif()
if(SCALE_FACTOR)
    set(ENV{QT_SCALE_FACTOR} "${SCALE_FACTOR}")
endif()

set(argument "${SCENARIO}")
set(input)
if(STDIN)
    set(argument -)
    set(input INPUT_FILE "${SCENARIO}")
endif()
execute_process(COMMAND "${DRIVER}" "${argument}" ${input}
                WORKING_DIRECTORY "${work}"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE code)

if(NOT code STREQUAL EXIT_CODE)
    message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}; standard error:\n${errors}")
endif()
if(DEFINED ERROR)
    string(FIND "${errors}" "${ERROR}" found)
    if(found LESS 0)
        message(FATAL_ERROR "standard error does not say \"${ERROR}\":\n${errors}")
    endif()
elseif(NOT errors STREQUAL "")
    message(FATAL_ERROR "unexpected output on standard error:\n${errors}")
endif()

set(expected "")
set(expected_file "(nothing)")
if(EXPECTED)
    set(expected_file "${EXPECTED}.${locale}.expected")
    if(NOT EXISTS "${expected_file}")
        set(expected_file "${EXPECTED}.expected")
    endif()
    file(READ "${expected_file}" expected)
endif()
if(NOT output STREQUAL expected)
    file(WRITE "${work}/expected" "${expected}")
    file(WRITE "${work}/output" "${output}")
    execute_process(COMMAND diff -u --label expected --label output "${work}/expected" "${work}/output")
    message(FATAL_ERROR "the output differs from ${expected_file} (diff above). If the window is meant "
                        "to show this now, `make expected` writes every expected file anew from the driver; "
                        "review its diff before committing it.")
endif()

if(PDF)
    file(READ "${work}/${PDF}" header HEX LIMIT 5)
    if(NOT header STREQUAL "255044462d")  # "%PDF-"
        message(FATAL_ERROR "${PDF} is no PDF file")
    endif()
endif()

if(PNG)
    # A PNG file begins with its 8-byte signature and the IHDR chunk, whose
    # data starts at byte 16 with the width and the height, 4 bytes each.
    file(READ "${work}/${PNG}" header HEX LIMIT 24)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT "${width}x${height}" STREQUAL PNG_SIZE)
        message(FATAL_ERROR "${PNG} is not a PNG of ${PNG_SIZE} pixels (${header})")
    endif()
endif()
