#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the zip a user downloads and reads it back: one folder holding the program and its 69 frames, the licence
# and a Russian README with Windows line ends, nothing else.
# Usage: package.sh CPACK BUILD_DIR VERSION LICENSE
set -euo pipefail
cpack=$1 build=$2 version=$3 licence=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && "$cpack" -G ZIP -B "$work" >/dev/null)
zip=$work/Kestrum-$version-win64.zip
[ -f "$zip" ] || { echo "FAIL: CPack made $(ls "$work"), not $(basename "$zip")"; exit 1; }
unzip -q "$zip" -d "$work/unpacked"
expected=$( (echo Kestrum.exe; echo LICENSE.txt; echo README.txt; for n in $(seq 0 68); do echo "Pictures/$n.bmp"; done) | sort)
found=$(cd "$work/unpacked/Kestrum-$version-win64" && find . -type f | sed 's|^\./||' | sort)
[ "$found" = "$expected" ] || { echo "FAIL: the zip holds:"; echo "$found" | head -20; exit 1; }
cmp -s "$build/Kestrum.exe" "$work/unpacked/Kestrum-$version-win64/Kestrum.exe" ||
    { echo "FAIL: the zip's Kestrum.exe is not the program built"; exit 1; }

folder=$work/unpacked/Kestrum-$version-win64
crlf_only() { [ "$(grep -c $'\r$' "$1")" = "$(wc -l <"$1")" ] && [ "$(tail -c 2 "$1" | od -An -c | tr -d ' ')" = '\r\n' ]; }
for text in LICENSE.txt README.txt; do
    crlf_only "$folder/$text" || { echo "FAIL: $text has a line that does not end in CR LF"; exit 1; }
done
tr -d '\r' <"$folder/LICENSE.txt" | cmp -s - "$licence" || { echo "FAIL: LICENSE.txt is not LICENSE"; exit 1; }

[ "$(head -c 3 "$folder/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    { echo "FAIL: README.txt does not start with a UTF-8 byte order mark"; exit 1; }
iconv -f UTF-8 -t UTF-8 "$folder/README.txt" >/dev/null || { echo "FAIL: README.txt is not UTF-8"; exit 1; }
# How to start it, what each button does, and where the source is.
for said in "Kestrum $version" "Kestrum.exe" "Pictures" "Остановка" "Норма" "Вылет крышки" "Выход ротора" \
    "Показать всё" "Пауза/Возобн." "Исходные тексты" "LICENSE.txt"; do
    grep -qF -- "$said" "$folder/README.txt" || { echo "FAIL: README.txt does not say \"$said\""; exit 1; }
done
! grep -q '@' "$folder/README.txt" || { echo "FAIL: README.txt keeps a template's @ marks"; exit 1; }
echo "PASS: the zip holds the program, its frames, LICENSE.txt and README.txt, with Windows line ends"
