#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares two renderings of the screen gallery picture by picture and reports every picture
# whose pixels differ, with the number of differing pixels, and pictures found in only one.
#   scripts/compare-gallery.sh OLD_DIR NEW_DIR [DIFF_DIR]
# With DIFF_DIR, a picture marking the differences is written there for each differing pair.
# Exits 1 when anything differs. Needs ImageMagick's compare.
#
# Two runs of the same gallery on Xvfb differ in the antialiasing of a few dozen text pixels, by
# a few levels; pixels closer than FUZZ (default 5% of the colour range) count as the same. Set
# FUZZ=0 for an exact comparison.
set -euo pipefail
old="${1:?usage: compare-gallery.sh OLD_DIR NEW_DIR [DIFF_DIR]}"
new="${2:?usage: compare-gallery.sh OLD_DIR NEW_DIR [DIFF_DIR]}"
diffs="${3:-}"
command -v compare >/dev/null || { echo "compare-gallery: ImageMagick's compare is needed" >&2; exit 2; }
[[ -n "$diffs" ]] && mkdir -p "$diffs"

status=0
for path in "$old"/*.png; do
    name="$(basename "$path")"
    if [[ ! -f "$new/$name" ]]; then
        echo "only in $old: $name"; status=1; continue
    fi
    output=null:
    [[ -n "$diffs" ]] && output="$diffs/$name"
    # compare prints the count of differing pixels on stderr and exits 1 when there are any.
    pixels="$(compare -fuzz "${FUZZ:-5%}" -metric AE "$path" "$new/$name" "$output" 2>&1 || true)"
    if [[ "$pixels" != "0" ]]; then
        echo "$name: $pixels pixels differ"; status=1
    fi
done
for path in "$new"/*.png; do
    name="$(basename "$path")"
    [[ -f "$old/$name" ]] || { echo "only in $new: $name"; status=1; }
done
((status == 0)) && echo "all $(ls "$old"/*.png | wc -l) pictures are the same"
exit "$status"
