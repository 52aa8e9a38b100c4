#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the built app from outside, as a screen reader does: on a display of its own (Xvfb), in
# a D-Bus session of its own with its own accessibility bus, with a small board, through
# tests/a11y/walk.py (pyatspi).
#   check_accessibility.sh APP_BINARY
# Exits 77 (skipped) with a line saying why where a tool it needs is missing.
set -uo pipefail
app="${1:?usage: check_accessibility.sh APP_BINARY}"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=screen_reader_session.sh
source "$here/screen_reader_session.sh"
require_tools xdotool
make_home tv_userName=Ada
# A small board: three cards in Enlisted, one in progress, two of them stale, one in the Bin.
"$python" - "$home/workspace/tasks" <<'EOF'
import json, sys
from datetime import datetime, timedelta
now = datetime.now()
def task(id, title, column, hours, details="", due=None, key=None):
    at = (now - timedelta(hours=hours)).isoformat(timespec="milliseconds")
    times = {c: None for c in ("enlistedAt", "inProgressAt", "doneAt", "blockedAt", "deletedAt")}
    times[column + "At"] = at
    extra = {"due": due} if due else {}
    with open("%s/%s.json" % (sys.argv[1], key or id), "w") as f:
        json.dump({"id": id, "title": title, "details": details, "column": column,
                   "metadata": {"createdAt": at, "lastMovedAt": at, **times}, **extra}, f)
# The first card has a due day, a checklist and a web address, which the editor shows.
task("e1", "Renew passport", "enlisted", 1,
     "Photo first\n- [x] Photo\n- [ ] Form from https://example.org/forms",
     (now + timedelta(days=20)).date().isoformat())
task("e2", "Draft the roadmap", "enlisted", 100)
task("e3", "Book flights", "enlisted", 2)
task("p1", "Refactor settings", "inProgress", 3)
task("b1", "Tax return", "blocked", 200, "Waiting for the bank")
task("d1", "Old notes", "deleted", 5)
# Two copies of one task, as a sync client leaves them.
task("dn", "Send the invoice", "done", 4)
task("dn", "Send the invoice to Ana", "done", 3, key="dn (conflicted copy)")
# A file a sync client cut short: the board says so, and its list names it.
with open("%s/cut-short.json" % sys.argv[1], "w") as f:
    f.write('{"id": "cut-short", "title": "Cal')
EOF

# shellcheck source=../x_display.sh
source "$here/../x_display.sh"
start_x_display "$home" || exit 1

# Not exec'd: the trap ends the display and removes the home when the walk is done.
in_session '"$python" "$here/walk.py" "$app"'
