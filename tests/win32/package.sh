#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the zip a user downloads and reads it back: one folder holding the program and its 69 frames, nothing else.
# Usage: package.sh CPACK BUILD_DIR VERSION
set -euo pipefail
cpack=$1 build=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && "$cpack" -G ZIP -B "$work" >/dev/null)
zip=$work/Kestrum-$version-win64.zip
[ -f "$zip" ] || { echo "FAIL: CPack made $(ls "$work"), not $(basename "$zip")"; exit 1; }
unzip -q "$zip" -d "$work/unpacked"
expected=$( (echo Kestrum.exe; for n in $(seq 0 68); do echo "Pictures/$n.bmp"; done) | sort)
found=$(cd "$work/unpacked/Kestrum-$version-win64" && find . -type f | sed 's|^\./||' | sort)
[ "$found" = "$expected" ] || { echo "FAIL: the zip holds:"; echo "$found" | head -20; exit 1; }
cmp -s "$build/Kestrum.exe" "$work/unpacked/Kestrum-$version-win64/Kestrum.exe" ||
    { echo "FAIL: the zip's Kestrum.exe is not the program built"; exit 1; }
