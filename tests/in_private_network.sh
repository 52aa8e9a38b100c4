#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test in a network of its own that has only the loopback device, so that what it starts
# (two Syncthing devices) can reach nothing else and nothing else can reach them.
#   in_private_network.sh PROGRAM [ARGS...]
# Exits 77 (skipped) with a line saying why where Syncthing or a private network is missing.
set -uo pipefail
if ! command -v syncthing >/dev/null; then
    echo "skipped: Syncthing is not installed (Debian's syncthing; scripts/install-deps.sh installs it)"
    exit 77
fi
if ! command -v unshare >/dev/null || ! command -v ip >/dev/null; then
    echo "skipped: unshare or ip is missing (util-linux, iproute2)"
    exit 77
fi
flags=(--net)
# Without root, a user namespace gives the rights to make the network.
[[ "$(id -u)" == 0 ]] || flags+=(--map-root-user)
if ! unshare "${flags[@]}" true 2>/dev/null; then
    echo "skipped: this system does not allow a private network (unshare --net)"
    exit 77
fi
exec unshare "${flags[@]}" bash -c 'ip link set lo up && TREVIK_PRIVATE_NETWORK=1 exec "$@"' bash "$@"
