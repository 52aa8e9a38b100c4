#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any C++ line that differs from the repository's .clang-format, naming each file.
#   scripts/check-format.sh           check every tracked C++ file
#   scripts/check-format.sh --fix     format them in place
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is needed" >&2; exit 2; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz tools -name '*.cpp' -o -name '*.h')
if [[ "${1:-}" == --fix ]]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! output="$(clang-format --dry-run --Werror "${files[@]}" 2>&1)"; then
    grep -oE '^[^ :]+\.(cpp|h):[0-9]+' <<<"$output" | sort -u -t: -k1,1 | sed 's/^/not formatted: /'
    echo "run scripts/check-format.sh --fix" >&2
    exit 1
fi
echo "all ${#files[@]} C++ files are formatted"
