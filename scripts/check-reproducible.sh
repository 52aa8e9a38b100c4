#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from a clean clone of HEAD, in the same folder, and compares
# the two byte for byte (what Debian's reproducible builds check). Takes a few minutes.
#   scripts/check-reproducible.sh [FOLDER]   (default: a temporary folder)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
work="${1:-$(mktemp -d)}"
mkdir -p "$work"
build() {
    rm -rf "$work/src"
    git clone -q "$repo" "$work/src"
    cmake -S "$work/src" -B "$work/src/build" -G Ninja -DBUILD_TESTING=OFF \
        -DTREVIK_BUILD_GALLERY=OFF -DTREVIK_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$work/src/build" --target trevik trevik_manual trevik_changelog >/dev/null
    (cd "$work/src/build" && cpack -G DEB -B "$work/out-$1" >/dev/null)
}
build first
build second
first="$(ls "$work"/out-first/*.deb)"
second="$(ls "$work"/out-second/*.deb)"
sha256sum "$first" "$second"
cmp "$first" "$second" && echo "two clean builds give the same package, byte for byte"
