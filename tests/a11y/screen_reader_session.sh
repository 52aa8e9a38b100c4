# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that read the app from outside as a screen reader does: the tools they
# need, a home of their own with a workspace the settings name, a display, and a D-Bus session
# with the accessibility bus turned on.
#   require_tools TOOL...        exits 77 (skipped) naming the first one missing, also when
#                                at-spi2-core or python3-pyatspi is missing
#   make_home [SETTING=VALUE...] a new home in $home (removed at exit, the display with it),
#                                its workspace in $home/workspace, the settings given added
#   in_session COMMAND           runs COMMAND (a bash text, which sees $home, $python, $here and
#                                $app) in a D-Bus session of its own whose accessibility bus is on

launcher=/usr/libexec/at-spi-bus-launcher
# The system's Python, where Debian installs python3-pyatspi (not one of a version manager).
python=/usr/bin/python3
[[ -x "$python" ]] || python="$(command -v python3)"

require_tools() {
    local tool
    for tool in Xvfb dbus-run-session dbus-send "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/install-deps.sh installs it)"; exit 77; }
    done
    [[ -x "$launcher" ]] || { echo "skipped: at-spi2-core is missing"; exit 77; }
    "$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }
}

make_home() {
    home="$(mktemp -d)"
    trap 'kill "${xvfb:-}" 2>/dev/null; rm -rf "$home"' EXIT
    export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_RUNTIME_DIR="$home/runtime" TZ="${TZ:-Europe/Berlin}" LC_ALL=C.UTF-8
    mkdir -p "$XDG_CONFIG_HOME/Orvane" "$home/workspace/tasks"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    {
        printf '[General]\ntv_workspaceDir=%s\ntv_workspaceChosen=true\n' "$home/workspace"
        printf '%s\n' "$@"
    } > "$XDG_CONFIG_HOME/Orvane/Trevik.conf"
}

in_session() {
    # The command sees these as variables of its own.
    home="$home" python="$python" here="$here" app="$app" launcher="$launcher" \
        dbus-run-session -- bash -c '
        "$launcher" --launch-immediately &
        sleep 1
        dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
            string:org.a11y.Status string:IsEnabled variant:boolean:true
        '"$1"
}
