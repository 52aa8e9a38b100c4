#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test. Exits non-zero on any failure.
#   TREVIK_SANITIZE=1 ./test.sh   builds into build-asan with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

build_dir=build
cmake_args=(-G Ninja)
if [[ "${TREVIK_SANITIZE:-0}" == 1 ]]; then
    build_dir=build-asan
    cmake_args+=(-DTREVIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi

cmake -S . -B "$build_dir" "${cmake_args[@]}"
cmake --build "$build_dir" --parallel "$(nproc 2>/dev/null || echo 2)"
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)"
