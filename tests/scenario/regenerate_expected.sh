#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the expected output of every scenario anew from what the driver
# prints: NAME.hu.expected under LC_ALL=hu_HU.UTF-8 and NAME.C.expected under
# LC_ALL=C, or NAME.expected where both print the same, and NAME.en.expected
# in English (LANGUAGE=en LANG=en_US.UTF-8) where it exists. Review the diff
# before committing it: every line that changes is a change of what the
# window shows.
#   regenerate_expected.sh DRIVER
set -eu
driver=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"

# As the tests do, with the design files that the design scenarios open, the
# sweeps that the measurement scenarios read, and the pipe, socket and folder
# that design-nonregular-files opens.
play() {  # play LOCALE SCENARIO OUTPUT; LOCALE "en" is English
    run="$work/run-$1"
    rm -rf "$run"
    mkdir -p "$run"
    cp "$here"/../fuzz/design-corpus/* "$here"/measure-inputs/*.s1p "$here"/measure-inputs/*.velunka "$run"/
    case $2 in
    */design-nonregular-files.scenario) (cd "$run" && python3 "$here/../program/make_nonregular_files.py") ;;
    esac
    if [ "$1" = en ]; then
        language=en lc_all= lang=en_US.UTF-8
    else
        language= lc_all=$1 lang=
    fi
    (cd "$run" && env -u LC_MESSAGES -u LC_NUMERIC QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
        LANGUAGE="$language" LANG="$lang" LC_ALL="$lc_all" "$driver" "$2" >"$3")
}

for scenario in "$here"/*.scenario; do
    name=${scenario%.scenario}
    play hu_HU.UTF-8 "$scenario" "$work/hu"
    play C "$scenario" "$work/C"
    if [ -f "$name.expected" ] && cmp -s "$work/hu" "$work/C"; then
        cp "$work/hu" "$name.expected"
    elif [ ! -f "$name.hu.expected" ] && [ ! -f "$name.C.expected" ] && cmp -s "$work/hu" "$work/C"; then
        cp "$work/hu" "$name.expected"
    else
        rm -f "$name.expected"
        cp "$work/hu" "$name.hu.expected"
        cp "$work/C" "$name.C.expected"
    fi
    if [ -f "$name.en.expected" ]; then
        play en "$scenario" "$name.en.expected"
    fi
done
echo "Written; review with: git diff -- tests/scenario"
