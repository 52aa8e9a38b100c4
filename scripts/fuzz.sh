#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the task file reader, the date-time reader, the importers of other tools' exports and
# the whole loading path of one file (its reading with the size limit included) for a bounded
# time each.
#   scripts/fuzz.sh [SECONDS]   (default 60 per target)
# New crashes land in fuzz/crashes/; add each as a file under tests/fixtures/fuzz/ so that
# tst_fuzz_regressions keeps checking it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

need=()
for package in clang-14 libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || need+=("$package")
done
if ((${#need[@]})); then
    sudo=""; [[ $(id -u) -eq 0 ]] || sudo=sudo
    $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
fi
./scripts/install-deps.sh

cmake -S . -B build-fuzz -G Ninja -DTREVIK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
cmake --build build-fuzz --target fuzz_task_file fuzz_date_time fuzz_load_file fuzz_import

mkdir -p fuzz/crashes
for target in task_file date_time load_file import; do
    work="build-fuzz/corpus/$target"
    mkdir -p "$work"
    echo "== fuzz_$target for ${seconds}s"
    TZ=Europe/Berlin "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=4096 -artifact_prefix="fuzz/crashes/${target}-" "$work" "fuzz/corpus/$target"
done
