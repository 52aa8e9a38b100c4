#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# decode_upi_qr.sh IMAGE EXPECTED: the QR code built into the app must read back as exactly the
# UPI payment link it was made from, with a real decoder.
set -euo pipefail
image=$1
expected=$2
command -v zbarimg >/dev/null || { echo "zbarimg is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
decoded=$(zbarimg --quiet --raw "$image")
if [[ "$decoded" != "$expected" ]]; then
    echo "decoded:  $decoded" >&2
    echo "expected: $expected" >&2
    exit 1
fi
echo "ok: $decoded"
