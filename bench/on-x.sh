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
# shellcheck source=../tests/x_display.sh
source "$(dirname "$0")/../tests/x_display.sh"
start_x_display "$folder" || exit 1
export QT_QPA_PLATFORM=xcb
"$@"
