#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Trevik.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh --desktop
cmake -S . -B build -G Ninja
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)"
exec ./build/trevik "$@"
