#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's reminders against a real notification server: Debian's dunst on a display of its
# own (Xvfb), in a D-Bus session of its own, with the accessibility bus to see what the window
# opens. Drives tests/notifications/notifications.py.
#   check_notifications.sh APP_BINARY
# Exits 77 (skipped) with a line saying why where a tool it needs is missing.
set -uo pipefail
app="${1:?usage: check_notifications.sh APP_BINARY}"
here="$(cd "$(dirname "$0")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3
[[ -x "$python" ]] || python="$(command -v python3)"
for tool in Xvfb dbus-run-session dbus-send dbus-monitor dunst dunstctl xdotool desktop-file-validate; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/install-deps.sh installs it)"; exit 77; }
done
[[ -x "$launcher" ]] || { echo "skipped: at-spi2-core is missing"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }

home="$(mktemp -d)"
trap 'kill "${xvfb:-}" 2>/dev/null; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$home/runtime" TZ="${TZ:-Europe/Berlin}" LC_ALL=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME/Orvane" "$home/workspace/tasks"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Due reminders at the start of the day, so that they are said whenever the test runs; stale
# ones on.
cat > "$XDG_CONFIG_HOME/Orvane/Trevik.conf" <<EOF
[General]
tv_workspaceDir=$home/workspace
tv_workspaceChosen=true
tv_staleNotices=true
tv_noticeMinutes=0
EOF

# dunst's context menu (its way to a notification's other actions) asks this program, which
# picks the line naming the action in $home/pick.
cat > "$home/pick.sh" <<EOF
#!/bin/sh
grep -m1 "\$(cat "$home/pick")"
EOF
chmod +x "$home/pick.sh"
cat > "$home/dunstrc" <<EOF
[global]
    dmenu = $home/pick.sh
    timeout = 0
EOF

# shellcheck source=../x_display.sh
source "$here/../x_display.sh"
start_x_display "$home" || exit 1

dbus-run-session -- bash -c '
    "'"$launcher"'" --launch-immediately &
    sleep 1
    dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true
    dunst -config "'"$home"'/dunstrc" >"'"$home"'/dunst.log" 2>&1 &
    dbus-monitor "type=method_call,interface=org.freedesktop.Notifications,member=Notify" \
        >"'"$home"'/notify.log" 2>&1 &
    sleep 0.5
    "'"$python"'" "'"$here"'/notifications.py" "'"$app"'" "'"$home"'"
'
