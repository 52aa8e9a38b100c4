# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need an X display of their own.
#   start_x_display FOLDER
# Starts Xvfb on a free display (it writes the number to FOLDER/display once it accepts clients)
# and exports DISPLAY; `xvfb` holds its process, for the caller's trap to end. Returns 1 when
# Xvfb does not start.
start_x_display() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$1/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [[ -s "$1/display" ]] && break
        sleep 0.1
    done
    [[ -s "$1/display" ]] || { echo "Xvfb did not start"; return 1; }
    export DISPLAY=":$(head -n1 "$1/display")"
}
