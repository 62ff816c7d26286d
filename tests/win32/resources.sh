#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the resources back out of the built program with MinGW's windres: the icon must carry its twelve images,
# the version information the project's version, the embedded manifest must be the manifest file itself, and the
# windows and the menu must be there, the main window with its own class.
# Usage: resources.sh KESTRUM_EXE MANIFEST VERSION
set -euo pipefail
program=$1 manifest=$2 version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
x86_64-w64-mingw32-windres -J coff -i "$program" -O rc -o "$work/decompiled.rc"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Each image of the icon group reads as "\WWW\HHH\CCC\000", planes, bits, ... with octal bytes; 0 means 256.
images=$(sed -n '/RT_GROUP_ICON/,/^END/ s/^ *"\\\([0-7]\{3\}\)\\[0-7]\{3\}\\[0-7]\{3\}\\[0-7]\{3\}", *1, *\([0-9]*\),.*/\1 \2/p' \
    "$work/decompiled.rc" | while read -r width bits; do
        size=$((8#$width)); echo "$(( size == 0 ? 256 : size ))x$bits"
    done | sort -n | tr '\n' ' ')
expected=$(for size in 16 24 32 48 128 256; do echo "${size}x8 ${size}x32"; done | tr ' ' '\n' | sort -n | tr '\n' ' ')
[ "$images" = "$expected" ] || fail "icon images are [$images], expected [$expected]"

numbers="${version//./, }, 0"
grep -q "^ *FILEVERSION $numbers\$" "$work/decompiled.rc" || fail "FILEVERSION is not $numbers"
grep -q "^ *PRODUCTVERSION $numbers\$" "$work/decompiled.rc" || fail "PRODUCTVERSION is not $numbers"
grep -q "VALUE \"FileVersion\", \"$version\"" "$work/decompiled.rc" || fail "FileVersion string is not $version"
grep -q "VALUE \"ProductVersion\", \"$version\"" "$work/decompiled.rc" || fail "ProductVersion string is not $version"

# The manifest comes back as quoted lines with doubled quotes and escaped line ends.
printf '%b' "$(sed -n '/^1 24 /,/^END/ s/^ *"\(.*\)"$/\1/p' "$work/decompiled.rc" | sed 's/""/"/g' | tr -d '\n')" \
    >"$work/embedded.manifest"
cmp -s "$work/embedded.manifest" "$manifest" || fail "resource 1 of type 24 is not $manifest"

grep -q '^"TFORM1" DIALOGEX' "$work/decompiled.rc" || fail "no dialog template for the main window"
grep -A4 '^"TFORM1" DIALOGEX' "$work/decompiled.rc" | grep -q '^CLASS "TFORM1"' ||
    fail "the main window's template does not name its own window class"
grep -q '^"TABOUTBOX" DIALOGEX' "$work/decompiled.rc" || fail "no dialog template for the About window"
grep -q '^"MAINMENU1" MENUEX' "$work/decompiled.rc" || fail "no main menu"
exit $failed
