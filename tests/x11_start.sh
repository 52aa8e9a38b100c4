#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built app on a display of its own (Xvfb), as a desktop starts it, until its loaded
# board is on screen: the question about drawing from a render thread of its own is answered
# ahead, on a thread, before the window is made, and the window still draws from that render
# thread; with another scene graph backend named, the question is not asked ahead at all.
#   x11_start.sh APP_BINARY
# Exits 77 (skipped) where Xvfb is missing.
set -uo pipefail
app="${1:?usage: x11_start.sh APP_BINARY}"
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is missing (scripts/install-deps.sh installs it)"; exit 77; }

home="$(mktemp -d)"
trap 'kill "${xvfb:-}" 2>/dev/null; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME/Orvane" "$home/workspace/tasks"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[General]\ntv_workspaceDir=%s\ntv_workspaceChosen=true\n' "$home/workspace" \
    > "$XDG_CONFIG_HOME/Orvane/Trevik.conf"
cp "$(dirname "$0")/fixtures/task_full.json" "$home/workspace/tasks/3f2b8c1e-9d4a-4c6b-8e2f-1a5d7c9b0e34.json"

# shellcheck source=x_display.sh
source "$(dirname "$0")/x_display.sh"
start_x_display "$home" || exit 1

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

# Prints the start's output (both streams): its trace, the scene graph's own account, its lines.
start() {
    env TREVIK_TRACE_STARTUP=1 QSG_INFO=1 "$@" timeout 60 "$app" --smoke-test 2>&1
}

out="$(start)"
echo "$out"
grep -q "Trevik: board loaded (1 tasks)" <<<"$out" || fail "the board's first frame was not reported"
grep -q "threaded render loop" <<<"$out" || fail "the window did not draw from a render thread of its own"
checked="$(grep -n "graphics checked" <<<"$out" | head -n1 | cut -d: -f1)"
window="$(grep -n "window: loading its QML" <<<"$out" | head -n1 | cut -d: -f1)"
[[ -n "$checked" ]] || fail "the graphics check was not asked ahead"
[[ -n "$window" ]] || fail "the window was not made"
if [[ -n "$checked" && -n "$window" ]] && ((checked > window)); then
    fail "the window was made before the graphics check was answered"
fi

out="$(start QT_QUICK_BACKEND=software)"
echo "$out"
grep -q "Trevik: board loaded (1 tasks)" <<<"$out" || fail "the software-drawn board's first frame was not reported"
grep -q "graphics checked" <<<"$out" && fail "the graphics check was asked ahead for the software backend"

exit "$failed"
