#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every Qt Quick test function on its own, from a fresh program, and lists those that fail
# when run alone (a test must not depend on what another left behind).
#   scripts/qml-tests-alone.sh [BUILD_DIR] [QML_FILE...]
set -uo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="${1:-build}"
shift || true
files=("$@")
((${#files[@]})) || files=("$root"/tests/qml/tst_*.qml)
binary="$root/$build/tests/tst_qml"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
export QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin LC_ALL=C.UTF-8 HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QUICK_CONTROLS_STYLE=Material TREVIK_FIXTURES="$root/tests/fixtures"
failed=0
for file in "${files[@]}"; do
    for function in $("$binary" -input "$file" -functions 2>&1 | grep '::' | sed 's/()$//'); do
        if ! output="$("$binary" -input "$file" "$function" 2>&1)" || ! grep -q ' 0 failed' <<<"$output"; then
            echo "fails alone: $(basename "$file") $function"
            grep -E 'FAIL|Actual|Expected|Loc' <<<"$output" | head -6
            failed=1
        fi
    done
done
((failed)) || echo "every test passes alone"
exit "$failed"
