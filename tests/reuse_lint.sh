#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every file of the sources says its copyright and licence, in its own header or in
# .reuse/dep5, and that every licence named is in LICENSES/. Exits 77 (skipped) without reuse.
set -euo pipefail
source_dir="$1"
command -v reuse >/dev/null || { echo "skipped: reuse is missing (scripts/install-deps.sh installs it)"; exit 77; }
if ! git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    exec reuse --root "$source_dir" lint
fi
# A copy of the files git knows, so that build folders and ignored files stay out of it.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git -C "$source_dir" ls-files -z | (cd "$source_dir" && xargs -0 cp --parents -t "$work")
# Files added but not yet committed are checked too.
git -C "$source_dir" ls-files -z --others --exclude-standard | (cd "$source_dir" && xargs -0 -r cp --parents -t "$work")
reuse --root "$work" lint
