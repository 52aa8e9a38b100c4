#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build and test dependencies that are missing: apt on Debian, brew on macOS.
#   install-deps.sh            what building and testing need
#   install-deps.sh --desktop  also what the running app uses from the desktop: the platform's
#                              folder chooser (GTK's dialog or the desktop portal, whichever the
#                              desktop offers) and the opener of mail and web links
set -euo pipefail
desktop=0
[[ "${1:-}" == --desktop ]] && desktop=1

if [[ "$(uname)" == Darwin ]]; then
    command -v brew >/dev/null || { echo "Homebrew is needed: https://brew.sh" >&2; exit 1; }
    for formula in cmake ninja pkgconf qt nlohmann-json qrencode zbar; do
        brew list --formula "$formula" >/dev/null 2>&1 || brew install "$formula"
    done
    exit 0
fi

packages=(
    # Toolchain and build
    build-essential cmake ninja-build pkg-config
    # Qt 6: core, GUI, QML and Quick, plus the QtTest module
    qt6-base-dev qt6-declarative-dev qt6-qpa-plugins
    # The QML modules the app and its tests import (Debian does not pull them in together)
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts
    qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-dialogs
    qml6-module-qt-labs-folderlistmodel qml6-module-qtqml-workerscript qml6-module-qttest
    qml6-module-qtquick-shapes
    # Task file format; reading many task files per system call
    nlohmann-json3-dev liburing-dev
    # Making the UPI QR code at build time, and reading it back in a test
    libqrencode-dev zbar-tools
    # Checking the launcher entry and the software-centre entry; that every file says its
    # licence
    desktop-file-utils appstream reuse
    # Translations: lupdate and lrelease, and their CMake functions
    qt6-l10n-tools qt6-tools-dev
    # Making the Debian package (its library dependencies from the binary) and checking it,
    # also installed into a fresh Debian root as a new user would
    dpkg-dev lintian debootstrap
    # Tracing a save's system calls in their order
    strace
    # The project's own rules: C++ formatting, and qmllint (which needs QtQml's type
    # descriptions)
    clang-format qml6-module-qtqml
    # Fonts and time zones the tests rely on; colour emoji for task titles
    fonts-dejavu-core tzdata fonts-noto-color-emoji
    # Two real sync engines for the sync tests: Syncthing's devices in a network of their own,
    # Unison's replicas on this machine
    syncthing unison util-linux iproute2
    # Reading the app from outside as a screen reader does: a display, a D-Bus session with
    # its own accessibility bus, and Python's AT-SPI client
    xvfb xdotool dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    # A real notification server for the desktop reminders' test (qt6-base-dev brings Qt's
    # D-Bus module)
    dunst
    # Opening the board's PDF as a reader does (its pages counted, drawn to pictures)
    poppler-utils
)
if ((desktop)); then
    packages+=(qt6-gtk-platformtheme qt6-xdgdesktopportal-platformtheme xdg-utils)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            # Without root or sudo nothing can be installed: say what, and how, and stop cleanly.
            echo "These Debian packages are needed and not installed:" >&2
            echo "  ${missing[*]}" >&2
            echo "Install them as root, then run this again:" >&2
            echo "  su -c 'apt-get install ${missing[*]}'" >&2
            exit 1
        fi
        sudo=sudo
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
