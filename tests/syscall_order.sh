#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# A save's system calls in their order, seen from outside by strace: the temporary file is
# flushed (fsync) before it takes the task file's name, and the folder after, so that a power
# cut leaves the old file or the new one whole, never an empty one. The saves are the
# program's own: `trevik --add` (a new file) and the tests' crash_writer, which saves tasks over
# their files again and again (moves, edits).
# Skipped (77) without strace, or where tracing is not allowed.
#   syscall_order.sh TREVIK CRASH_WRITER
set -euo pipefail
trevik="$1"
writer="$2"
command -v strace >/dev/null || { echo "skipped: strace is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Orvane" "$work/ws/tasks" "$work/runtime"
chmod 700 "$work/runtime"
printf '[General]\ntv_workspaceChosen=true\ntv_workspaceDir=%s\n' "$work/ws" \
    >"$work/config/Orvane/Trevik.conf"
trace=(strace -f -qq -e trace=openat,fsync,fdatasync,rename,renameat,renameat2,linkat,close)
if ! HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    "${trace[@]}" -o "$work/add.trace" "$trevik" --add "Traced" >/dev/null 2>"$work/strace.err"; then
    if grep -q 'ptrace' "$work/strace.err"; then echo "skipped: tracing is not allowed here"; exit 77; fi
    cat "$work/strace.err"; exit 1
fi

# Checks one trace: every temporary file opened for writing is flushed before it is renamed or
# linked, and the folder is flushed after the rename. Prints how many saves it saw. The second
# argument is 1 when the traced program ended by itself; one that was stopped may have been
# stopped between its last rename and that flush.
check() {
    awk -v complete="$2" '
    /openat\(.*"\.trevik-[^"]*\.tmp", O_WRONLY/ {
        match($0, /"\.trevik-[^"]*\.tmp"/); name = substr($0, RSTART, RLENGTH)
        match($0, /= [0-9]+$/); fd = substr($0, RSTART + 2) + 0
        open[fd] = name; flushed[name] = 0; next
    }
    /^[0-9]+ +f(data)?sync\(/ {
        match($0, /sync\([0-9]+/); fd = substr($0, RSTART + 5) + 0
        if (fd in open) flushed[open[fd]] = 1
        if (pending != "") { dirflushed = 1; pending = "" }
        next
    }
    /^[0-9]+ +close\(/ {
        match($0, /close\([0-9]+/); fd = substr($0, RSTART + 6) + 0
        delete open[fd]; next
    }
    /(rename|renameat2?|linkat)\(.*"\.trevik-[^"]*\.tmp", [0-9]+, "[^"]*\.json"/ {
        match($0, /"\.trevik-[^"]*\.tmp"/); name = substr($0, RSTART, RLENGTH)
        if (!(name in flushed)) next
        if (!flushed[name]) { print "renamed before it was flushed: " name; bad = 1 }
        if (pending != "" && !dirflushed) { print "the folder was not flushed after " pending; bad = 1 }
        pending = name; dirflushed = 0; saves++
    }
    END {
        if (complete && pending != "" && !dirflushed) { print "the folder was not flushed after " pending; bad = 1 }
        if (saves == 0) { print "no save seen"; bad = 1 }
        print saves " saves"
        exit bad
    }' "$1"
}
check "$work/add.trace" 1

# Replacing existing files: the writer saves three tasks over and over until it is stopped.
timeout 2 "${trace[@]}" -o "$work/replace.trace" "$writer" "$work/replacing" 3 >/dev/null 2>&1 || true
pkill -f "$work/replacing" 2>/dev/null || true
check "$work/replace.trace" 0
echo "every save flushes its file before the rename and the folder after it"
