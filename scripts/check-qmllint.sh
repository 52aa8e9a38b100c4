#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs qmllint over the program's QML (the module's own lint target) and fails when it reports
# more unqualified accesses than the ceiling below allows.
#
# Why a ceiling and not zero: an id used inside a delegate or a Component is an unqualified
# access unless the file says "pragma ComponentBehavior: Bound", and Qt 6.4 cannot instantiate
# such components where a control makes them itself (a contentItem, a tooltip, a Repeater inside
# another delegate): "Cannot instantiate bound component outside its creation context". Files
# where it works are bound; the ceiling only ever goes down.
#   scripts/check-qmllint.sh [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
# Lower it whenever a file is mended.
ceiling=27
output="$(cmake --build "$build" --target trevik_app_qmllint 2>&1)"
count="$(grep -c 'Unqualified access' <<<"$output")"
if ((count > ceiling)); then
    grep -A2 'Unqualified access' <<<"$output"
    echo "qmllint: $count unqualified accesses, more than the $ceiling allowed" >&2
    exit 1
fi
echo "qmllint: $count unqualified accesses (at most $ceiling)"
