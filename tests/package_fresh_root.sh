#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a new user meets it: installed with apt into a fresh, minimal Debian
# root (debootstrap, from the mirror and with the apt settings this machine uses), where nothing
# of the build machine is. There, as an ordinary user, the program shows its version, adds a
# task, starts offscreen (its window loads every QML module it needs, and its folder chooser
# opens, which loads Qt's own), and is then purged with what it pulled in, leaving nothing
# behind. The root is cached between runs (TREVIK_ROOT_CACHE, default ~/.cache/trevik).
# Skipped (77) without root, debootstrap or a reachable mirror.
#   package_fresh_root.sh BUILD_DIR [DEB]
set -euo pipefail
export PATH="$PATH:/usr/sbin:/sbin"
build_dir="$(cd "$1" && pwd)"
skip() { echo "skipped: $*"; exit 77; }
[[ $(id -u) -eq 0 ]] || skip "needs root, for debootstrap and chroot"
for tool in debootstrap chroot cpack dpkg-deb mount flock; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
# The mirror and suite this machine's apt uses.
mirror="$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1)"
[[ -n "$mirror" ]] || mirror="$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null)"
suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
[[ -n "$mirror" ]] || skip "no Debian mirror in this machine's apt sources"

work="$(mktemp -d)"
root="$work/root"
mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

deb="${2:-}"
if [[ -z "$deb" ]]; then
    (cd "$build_dir" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) \
        || { cat "$work/cpack.log"; exit 1; }
    deb="$(ls "$work"/out/trevik_*.deb)"
fi

# The cached root: made once (about a minute), then copied for each run.
cache="${TREVIK_ROOT_CACHE:-${HOME:-/root}/.cache/trevik}"
mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9
if [[ ! -f "$cache/$suite/.complete" ]]; then
    rm -rf "$cache/$suite"
    echo "Making a fresh $suite root from $mirror (cached in $cache)"
    if ! debootstrap --variant=minbase "$suite" "$cache/$suite" "$mirror" >"$work/debootstrap.log" 2>&1; then
        tail -5 "$work/debootstrap.log"
        rm -rf "$cache/$suite"
        skip "debootstrap could not reach $mirror"
    fi
    # This machine's apt sources and settings (its mirror may need them).
    rm -f "$cache/$suite/etc/apt/sources.list"
    cp /etc/apt/sources.list.d/*.sources "$cache/$suite/etc/apt/sources.list.d/" 2>/dev/null || true
    [[ -f /etc/apt/sources.list ]] && cp /etc/apt/sources.list "$cache/$suite/etc/apt/"
    cp /etc/apt/apt.conf.d/* "$cache/$suite/etc/apt/apt.conf.d/" 2>/dev/null || true
    chroot "$cache/$suite" useradd --create-home --shell /bin/bash tester
    touch "$cache/$suite/.complete"
fi
cp -a "$cache/$suite" "$root"
flock -u 9
for point in /proc /sys /dev /dev/pts /dev/shm; do
    mount --bind "$point" "$root$point"
    mounted+=("$root$point")
done
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
in_root() { chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin "$@"; }
as_tester() {
    chroot --userspec=tester:tester "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin \
        HOME=/home/tester XDG_RUNTIME_DIR=/home/tester/runtime QT_QPA_PLATFORM=offscreen "$@"
}
# Every file of the root but the package system's own records and logs.
snapshot() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp \
        -o -path ./var/lib/apt -o -path ./var/lib/dpkg -o -path ./var/cache -o -path ./var/log \
        -o -path ./run -o -path ./home/tester \) -prune -o -print | sort)
}

before="$(snapshot)"
cp "$deb" "$root/tmp/trevik.deb"
if ! in_root apt-get update -qq >"$work/apt.log" 2>&1; then
    tail -5 "$work/apt.log"
    skip "the mirror is not reachable from the fresh root"
fi
if ! in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    /tmp/trevik.deb >"$work/install.log" 2>&1; then
    tail -20 "$work/install.log"
    echo "the package could not be installed with apt"
    exit 1
fi
echo "installed with apt: $(dpkg-deb -f "$deb" Package) $(dpkg-deb -f "$deb" Version)"

version="$(dpkg-deb -f "$deb" Version)"
test "$(as_tester trevik --version)" = "Trevik $version"
install -d -o 1000 -g 1000 -m 700 "$root/home/tester/runtime"
# A first start: no workspace chosen yet, so --add says so and writes nothing.
if as_tester trevik --add "Too early" >"$work/add.log" 2>&1; then
    echo "--add wrote before any workspace was chosen"; exit 1
fi
grep -q "No workspace has been chosen yet" "$work/add.log"
# The window, offscreen, with a chosen workspace: it loads every QML module, and the folder
# chooser opens.
as_tester mkdir -p /home/tester/.config/Orvane /home/tester/Tasks
printf '[General]\ntv_workspaceChosen=true\ntv_workspaceDir=/home/tester/Tasks\n' \
    >"$root/home/tester/.config/Orvane/Trevik.conf"
chown 1000:1000 "$root/home/tester/.config/Orvane/Trevik.conf"
as_tester trevik --add "Added in a fresh root" --column done | tee "$work/added.log"
grep -q 'Added "Added in a fresh root" to Done.' "$work/added.log"
output="$(as_tester env TREVIK_SMOKE_FOLDER_CHOOSER=1 timeout 120 trevik --smoke-test 2>&1)" || {
    echo "$output"; echo "the installed program did not start"; exit 1; }
echo "$output"
grep -q "board loaded (1 tasks)" <<<"$output"
grep -q "folder chooser opened" <<<"$output"
if grep -q "is not installed" <<<"$output"; then echo "a QML module is missing"; exit 1; fi
as_tester trevik --check | grep -q "the one task file can be read"

# Purged with what it pulled in, it leaves nothing behind.
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q --autoremove trevik \
    >"$work/purge.log" 2>&1 || { tail -20 "$work/purge.log"; exit 1; }
rm -f "$root/tmp/trevik.deb"
after="$(snapshot)"
if [[ "$before" != "$after" ]]; then
    echo "left behind after the purge:"
    diff <(echo "$before") <(echo "$after") | head -20
    exit 1
fi
echo "package $(basename "$deb"): installed with apt into a fresh $suite root, run, purged"
