#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The zip a teacher unpacks on a web server: one folder with the page, the program, every frame and its gzip twin,
# and the licence; no two names that differ only in case, which would overwrite each other when unpacked on
# Windows or macOS.
# Usage: package.sh <build folder> <version> <frame count>
set -euo pipefail
build=$1 version=$2 frames=$3
cmake --build "$build" --target package >/dev/null
zip="$build/Kestrum-$version-web.zip"
names=$(unzip -Z1 "$zip")
top="Kestrum-$version-web"
fail() { echo "FAIL: $*" >&2; exit 1; }
for file in index.html page.js page.css Kestrum.js Kestrum.wasm Kestrum.wasm.gz kestrum.png LICENSE.txt; do
    grep -qx "$top/$file" <<<"$names" || fail "$zip has no $top/$file"
done
for ((n = 0; n < frames; ++n)); do
    grep -qx "$top/Pictures/$n.bmp" <<<"$names" || fail "$zip has no frame $n.bmp"
    grep -qx "$top/Pictures/$n.bmp.gz" <<<"$names" || fail "$zip has no $n.bmp.gz"
done
outside=$(grep -v "^$top/" <<<"$names" || true)
[ -z "$outside" ] || fail "names outside $top/: $outside"
clashes=$(tr '[:upper:]' '[:lower:]' <<<"$names" | sort | uniq -d)
[ -z "$clashes" ] || fail "names that differ only in case: $clashes"
echo "PASS: $zip holds the page, the program, $frames frames with their twins and the licence"
