#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every Qt Quick test function on its own, from a fresh program, and lists those that fail
# when run alone (a test must not depend on what another left behind). Runs as many at once as
# there are cores (JOBS to say otherwise); each has a home folder of its own.
#   scripts/qml-tests-alone.sh [BUILD_DIR] [QML_FILE...]
set -uo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="${1:-build}"
shift || true
files=("$@")
((${#files[@]})) || files=("$root"/tests/qml/tst_*.qml)
[[ "$build" == /* ]] || build="$root/$build"
binary="$build/tests/tst_qml"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin LC_ALL=C.UTF-8 \
    QT_QUICK_CONTROLS_STYLE=Material TREVIK_FIXTURES="$root/tests/fixtures" binary work

# One function of one file, in a fresh home; prints why when it fails.
run_one() {
    local file="$1" function="$2" home
    home="$(mktemp -d "$work/home.XXXXXX")"
    mkdir -m 700 "$home/runtime"
    local output
    if ! output="$(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_RUNTIME_DIR="$home/runtime" "$binary" -input "$file" "$function" 2>&1)" \
        || ! grep -q ' 0 failed' <<<"$output"; then
        echo "fails alone: $(basename "$file") $function"
        grep -E 'FAIL|Actual|Expected|Loc' <<<"$output" | head -6
    fi
    rm -rf "$home"
}
export -f run_one

list="$work/functions"
for file in "${files[@]}"; do
    "$binary" -input "$file" -functions 2>&1 | grep '::' | sed 's/()$//' \
        | while read -r function; do printf '%s\t%s\n' "$file" "$function"; done
done >"$list"
count="$(wc -l <"$list")"
((count > 0)) || { echo "no test functions found in ${files[*]}" >&2; exit 1; }
failures="$(tr '\t' '\n' <"$list" | xargs -d '\n' -n 2 -P "${JOBS:-$(nproc 2>/dev/null || echo 2)}" \
    bash -c 'run_one "$1" "$2"' _)"
if [[ -n "$failures" ]]; then
    echo "$failures"
    exit 1
fi
echo "each of the $count test functions passes alone"
