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
# shellcheck source=../a11y/screen_reader_session.sh
source "$here/../a11y/screen_reader_session.sh"
require_tools dbus-monitor dunst dunstctl xdotool desktop-file-validate
# Due reminders at the start of the day, so that they are said whenever the test runs; stale
# ones on.
make_home tv_staleNotices=true tv_noticeMinutes=0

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

in_session '
    dunst -config "$home/dunstrc" >"$home/dunst.log" 2>&1 &
    dbus-monitor "type=method_call,interface=org.freedesktop.Notifications,member=Notify" \
        >"$home/notify.log" 2>&1 &
    sleep 0.5
    "$python" "$here/notifications.py" "$app" "$home"
'
