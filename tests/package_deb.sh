#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder, checks what it declares and holds (and runs
# lintian on it, where installed), installs it with dpkg into a scratch root with a package
# database of its own, runs the installed program, removes the package and checks that nothing
# of it is left. Skipped (77) where dpkg or its tools are missing.
set -euo pipefail
# dpkg runs ldconfig, which an ordinary user's PATH on Debian does not reach.
export PATH="$PATH:/usr/sbin:/sbin"
build_dir="$(cd "$1" && pwd)"
# "release" checks the binary's hardening; a sanitizer or debug build has none to check.
kind="${2:-release}"
fixtures="$(cd "$(dirname "$0")/fixtures" && pwd)"
for tool in dpkg dpkg-deb dpkg-shlibdeps cpack; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cd "$build_dir"
if ! cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)"
deb="$work/out/trevik_${version}_$(dpkg --print-architecture).deb"
test -f "$deb"

# What it declares: the libraries found in the binary, and the QML modules it imports.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libc6 libqt6core6 libqt6gui6 libqt6quick6 qml6-module-qtquick-controls \
    qml6-module-qtquick-layouts; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || { echo "missing dependency: $needed"; exit 1; }
done
test "$(dpkg-deb -f "$deb" Package)" = trevik
test "$(dpkg-deb -f "$deb" Version)" = "$version"

# Made again, it is the same byte for byte (the files' times are the changelog's).
if ! cpack -G DEB -B "$work/again" >"$work/cpack-again.log" 2>&1; then
    cat "$work/cpack-again.log"
    exit 1
fi
cmp "$deb" "$work/again/$(basename "$deb")" || { echo "two builds of the package differ"; exit 1; }

# The binary as Debian ships programs: hardened, with no run path of its own.
dpkg-deb -x "$deb" "$work/contents"
binary="$work/contents/usr/bin/trevik"
if [[ "$kind" == release ]]; then
dynamic="$(readelf -d "$binary")"
headers="$(readelf -lW "$binary")"
symbols="$(readelf -sW --dyn-syms "$binary")"
if grep -Eq 'RUNPATH|RPATH' <<<"$dynamic"; then echo "the binary carries a run path"; exit 1; fi
grep -q 'BIND_NOW' <<<"$dynamic" || { echo "the binary is not bound at start"; exit 1; }
grep -q 'GNU_RELRO' <<<"$headers" || { echo "the binary has no read-only relocations"; exit 1; }
grep -q '__stack_chk_fail' <<<"$symbols" || { echo "no stack protector"; exit 1; }
grep -Eq '__[a-z]+_chk@' <<<"$symbols" || { echo "not fortified"; exit 1; }
fi
for icon in scalable/apps/trevik.svg symbolic/apps/trevik-symbolic.svg; do
    test -f "$work/contents/usr/share/icons/hicolor/$icon" || { echo "no $icon"; exit 1; }
done

if command -v lintian >/dev/null; then
    # Pedantic, and clean of every tag.
    if [[ "$kind" == release ]]; then
        lintian --allow-root --pedantic --fail-on error,warning,info,pedantic "$deb"
    else
        lintian --allow-root --fail-on error "$deb"
    fi
else
    echo "lintian is not installed: not run"
fi

# Installed with dpkg into a root of its own (its dependencies are this system's).
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
dpkg_here=(dpkg --root="$root" --log="$work/dpkg.log" --force-not-root --force-depends
    --force-script-chrootless)
"${dpkg_here[@]}" --install "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
expected=(
    usr/bin/trevik
    usr/share/applications/com.orvane.Trevik.desktop
    usr/share/metainfo/com.orvane.Trevik.metainfo.xml
    usr/share/man/man1/trevik.1.gz
    usr/share/doc/trevik/copyright
    usr/share/doc/trevik/changelog.gz
)
for size in 16 24 32 48 64 128 256 512; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/trevik.png")
done
for file in "${expected[@]}"; do
    test -f "$root/$file" || { echo "not installed: /$file"; exit 1; }
done
# Every file the package database names is there.
while read -r listed; do
    test -e "$root$listed" || { echo "listed but missing: $listed"; exit 1; }
done < <("${dpkg_here[@]}" --listfiles trevik)
zcat "$root/usr/share/man/man1/trevik.1.gz" | grep -q '^\.TH TREVIK 1 '
zcat "$root/usr/share/man/man1/trevik.1.gz" | grep -q 'add'
grep -q '^Exec=trevik --new-task$' "$root/usr/share/applications/com.orvane.Trevik.desktop"

# The installed program runs: its version, and a board loaded from a folder of its own.
test "$("$root/usr/bin/trevik" --version)" = "Trevik $version"
mkdir -p "$work/home" "$work/runtime" "$work/data/Orvane/Trevik/Trevik/tasks"
chmod 700 "$work/runtime"
cp "$fixtures/task_full.json" \
    "$work/data/Orvane/Trevik/Trevik/tasks/3f2b8c1e-9d4a-4c6b-8e2f-1a5d7c9b0e34.json"
output="$(cd "$work" && HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 60 "$root/usr/bin/trevik" --smoke-test)"
echo "$output"
grep -q "board loaded (1 tasks)" <<<"$output"

# Removed, it leaves nothing behind but the scratch package database.
"${dpkg_here[@]}" --purge trevik >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; exit 1; }
left="$(find "$root" -mindepth 1 \( -path "$root/var/lib/dpkg" -prune \) -o -print \
    | grep -v -x -e "$root/var" -e "$root/var/lib" -e "$root/var/lib/dpkg" || true)"
if [[ -n "$left" ]]; then
    echo "left behind after removal:"
    echo "$left"
    exit 1
fi
echo "package $(basename "$deb"): built, installed, run and removed"
