#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need,
# and generates the locales the tests run under. Does nothing when all is there.
set -eu

PACKAGES="g++ cmake ninja-build make qt6-base-dev libxkbcommon-dev fontconfig
fonts-dejavu-core fonts-liberation2 locales
clang libclang-rt-14-dev libbenchmark-dev libgsl-dev desktop-file-utils appstream dpkg-dev
file time libqt6svg6 qt6-translations-l10n
lintian xvfb dbus dbus-x11 at-spi2-core python3-pyatspi ngspice poppler-utils shared-mime-info"
LOCALES="hu_HU.UTF-8 en_US.UTF-8"

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

missing=""
for p in $PACKAGES; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi

# Debian's locale-gen ignores names given on its command line: enable them in
# /etc/locale.gen, then generate.
need_gen=""
for l in $LOCALES; do
    short=$(echo "$l" | sed 's/UTF-8/utf8/')
    locale -a 2>/dev/null | grep -qx "$short" && continue
    need_gen=1
    if grep -q "^# *$l UTF-8" /etc/locale.gen 2>/dev/null; then
        $SUDO sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null; then
        echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
done
if [ -n "$need_gen" ]; then
    $SUDO locale-gen
fi
