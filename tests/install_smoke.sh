#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built app into a temporary prefix and starts the installed copy, from another
# folder, until its board is loaded. Also validates the launcher entry and the software-centre
# entry where the tools exist.
set -euo pipefail
build_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
test -x "$work/prefix/bin/trevik"
desktop="$work/prefix/share/applications/com.orvane.Trevik.desktop"
test -f "$desktop"
for size in 16 32 48 128 256 512; do
    test -f "$work/prefix/share/icons/hicolor/${size}x${size}/apps/trevik.png"
done
grep -q '^SingleMainWindow=true$' "$desktop"
for size in scalable symbolic; do
    ls "$work/prefix/share/icons/hicolor/$size/apps/"trevik*.svg >/dev/null
done
if command -v desktop-file-validate >/dev/null; then
    # SingleMainWindow is in the entry format since 1.5; desktop-file-utils before 0.27
    # (Debian 12 has 0.26) does not know it yet and calls it an error, so it is checked above
    # and left out of what that version validates.
    checked="$desktop"
    if (desktop-file-validate "$desktop" 2>&1 || true) | grep -q 'key "SingleMainWindow"'; then
        checked="$work/entry.desktop"
        grep -v '^SingleMainWindow=' "$desktop" >"$checked"
    fi
    desktop-file-validate "$checked"
fi
metainfo="$work/prefix/share/metainfo/com.orvane.Trevik.metainfo.xml"
test -f "$metainfo"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo"
if command -v appstreamcli >/dev/null; then
    # --no-net: the screenshot and home page links are the maker's, not reachable from here.
    appstreamcli validate --no-net "$metainfo"
    # Pedantic too, but for the component id's capitals, which its desktop file and the macOS
    # bundle share (renaming it would orphan installed launchers).
    pedantic="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1 || true)"
    if grep -E '^[EWIP]:' <<<"$pedantic" | grep -v 'cid-contains-uppercase-letter' | grep -q .; then
        echo "$pedantic"
        exit 1
    fi
fi

mkdir -p "$work/run" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
mkdir -p "$work/data/Orvane/Trevik/Trevik/tasks"
cp "$(dirname "$0")/fixtures/task_full.json" "$work/data/Orvane/Trevik/Trevik/tasks/3f2b8c1e-9d4a-4c6b-8e2f-1a5d7c9b0e34.json"
cd "$work/run"
output="$(HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 60 "$work/prefix/bin/trevik" --smoke-test)"
echo "$output"
grep -q "board loaded (1 tasks)" <<<"$output"
