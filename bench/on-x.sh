#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a benchmark on an X display of its own (Xvfb, with Mesa's llvmpipe as a desktop without a
# graphics card has it), under the same CPU mask as this script: taskset -c 0,1 bench/on-x.sh
# build/bench/bench_filter puts the X server on the same two cores as the program.
#   on-x.sh COMMAND [ARGUMENTS...]
set -euo pipefail
folder="$(mktemp -d)"
trap 'kill "${xvfb:-}" 2>/dev/null; rm -rf "$folder"' EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [[ -s "$folder/display" ]] && break
    sleep 0.1
done
[[ -s "$folder/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$folder/display")" QT_QPA_PLATFORM=xcb
"$@"
