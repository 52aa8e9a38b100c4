#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs qmllint over the program's QML (the module's own lint target) and fails on any unqualified
# access: an id used inside a delegate or a Component that the file does not bind.
#
# Files bind their components with "pragma ComponentBehavior: Bound" where Qt 6.4 can: it cannot
# instantiate a bound component where a control makes it itself, in another context ("Cannot
# instantiate bound component outside its creation context"). There, what a loaded component
# shows is wired from outside it (the Loader's onLoaded); the few lines left with no other way
# (the calendar's day cells, the help topics' delegates) say why beside
# "// qmllint disable unqualified".
#   scripts/check-qmllint.sh [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
# Lower it whenever a file is mended.
ceiling=0
output="$(cmake --build "$build" --target trevik_app_qmllint 2>&1)"
count="$(grep -c 'Unqualified access' <<<"$output")"
if ((count > ceiling)); then
    grep -A2 'Unqualified access' <<<"$output"
    echo "qmllint: $count unqualified accesses, more than the $ceiling allowed" >&2
    exit 1
fi
echo "qmllint: $count unqualified accesses (at most $ceiling)"
