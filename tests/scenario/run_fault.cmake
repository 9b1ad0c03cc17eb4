# SPDX-License-Identifier: GPL-3.0-or-later
# Runs velunka-scenario while the system refuses to write, and checks that
# the file that was there stays byte for byte, that nothing else is left
# in its folder, and that the window's message gives the system's reason.
# The scenario types a long design, then saves or prints it over that file.
#
#   -DDRIVER=path        the driver
#   -DWORK_DIR=path      a fresh folder for the run
#   -DFAULT=file-size    the driver runs under `ulimit -f 1`; it ignores
#                        SIGXFSZ itself, as the program does, so that
#                        write() fails with EFBIG instead of killing it
#   -DFAULT=full-disk    the folder is on a small tmpfs, filled to its last
#                        block first, in a mount namespace of its own
#                        (`unshare -rm`, no root needed); where the kernel
#                        refuses one, the test says SKIPPED and passes
#   -DSTEP=save|print    the scenario's step, with the file name -DFILE=name
#   -DMESSAGE=text       what the message must say, after its title
cmake_minimum_required(VERSION 3.25)

set(work "${WORK_DIR}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/folder" "${work}/result")
string(REPEAT "4" 1500 long_text)
file(WRITE "${work}/fault.scenario" "type Text1(0) 15\ntype Text1(8) ${long_text}\n${STEP} ${FILE}\n")
set(old_bytes "{ \"format\": \"velunka-design\", \"kept\": \"byte for byte\" }\n")
file(WRITE "${work}/old" "${old_bytes}")

if(FAULT STREQUAL "file-size")
    file(COPY_FILE "${work}/old" "${work}/folder/${FILE}")
    execute_process(COMMAND sh -c "ulimit -f 1; exec \"$0\" \"$1\"" "${DRIVER}" "${work}/fault.scenario"
                    WORKING_DIRECTORY "${work}/folder" OUTPUT_VARIABLE output ERROR_VARIABLE errors
                    RESULT_VARIABLE code)
    execute_process(COMMAND ls -A "${work}/folder" OUTPUT_VARIABLE left)
    set(after_file "${work}/folder/${FILE}")
elseif(FAULT STREQUAL "full-disk")
    execute_process(COMMAND unshare -rm true RESULT_VARIABLE refused ERROR_VARIABLE why)
    if(NOT refused EQUAL 0)
        message("SKIPPED: the kernel gives no mount namespace here (unshare -rm: ${why})")
        return()
    endif()
    file(MAKE_DIRECTORY "${work}/mount")
    # 64 KiB; the filler takes every block the old file left free.
    set(script [=[
        mount -t tmpfs -o size=64k velunka-full "$1" || exit 77
        mkdir "$1/folder" "$1/filler" && cp "$5/old" "$1/folder/$4" || exit 1
        dd if=/dev/zero of="$1/filler/zeros" bs=4096 2>/dev/null
        cd "$1/folder" || exit 1
        "$2" "$3" >"$5/result/output" 2>"$5/result/errors"
        echo $? >"$5/result/code"
        ls -A >"$5/result/left"
        cp "$4" "$5/result/after" 2>/dev/null
        exit 0
    ]=])
    execute_process(COMMAND unshare -rm sh -c "${script}" sh "${work}/mount" "${DRIVER}" "${work}/fault.scenario"
                            "${FILE}" "${work}"
                    RESULT_VARIABLE namespace_code ERROR_VARIABLE namespace_errors)
    if(namespace_code EQUAL 77)
        message("SKIPPED: no tmpfs may be mounted in the namespace: ${namespace_errors}")
        return()
    elseif(NOT namespace_code EQUAL 0)
        message(FATAL_ERROR "the full file system could not be set up (${namespace_code}): ${namespace_errors}")
    endif()
    file(READ "${work}/result/output" output)
    file(READ "${work}/result/errors" errors)
    file(STRINGS "${work}/result/code" code)
    file(READ "${work}/result/left" left)
    set(after_file "${work}/result/after")
else()
    message(FATAL_ERROR "unknown FAULT \"${FAULT}\"")
endif()

set(failures)
if(NOT code EQUAL 0)
    list(APPEND failures "the driver ended with ${code}")
endif()
string(FIND "${output}" "message\t${MESSAGE}\n" found)
if(found LESS 0)
    list(APPEND failures "no message \"${MESSAGE}\"")
endif()
if(NOT left STREQUAL "${FILE}\n")
    string(REPLACE "\n" " " left "${left}")
    list(APPEND failures "the folder holds \"${left}\", not just ${FILE}")
endif()
if(EXISTS "${after_file}")
    file(READ "${after_file}" after)
else()
    set(after "(no file)")
endif()
if(NOT after STREQUAL old_bytes)
    string(LENGTH "${after}" length)
    list(APPEND failures "${FILE} was changed (now ${length} bytes)")
endif()
if(failures)
    list(JOIN failures "; " failures)
    message(FATAL_ERROR "${failures}.\nThe driver's output:\n${output}\nIts standard error:\n${errors}")
endif()
