#!/usr/bin/env bash
# Compiles the program's resource script with MinGW's windres and reads the result back: the icon must carry
# its twelve images, the version information the project's version, and the embedded manifest must be the
# manifest file itself.
# Usage: windows-resources.sh WINDOWS_DIR ASSETS_DIR VERSION
set -euo pipefail
windows=$1 assets=$2 version=$3

if [ ! -f "$assets/kestrum.ico" ]; then
    echo "SKIP: $assets/kestrum.ico does not exist yet, so the resource script cannot be compiled"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The script includes no Windows headers, so the host's preprocessor stands in for MinGW's.
x86_64-w64-mingw32-windres --preprocessor=cpp --include-dir "$assets" --include-dir "$windows" \
    -i "$windows/Kestrum.rc" -o "$work/Kestrum.res"
x86_64-w64-mingw32-windres -i "$work/Kestrum.res" -O rc -o "$work/decompiled.rc"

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
cmp -s "$work/embedded.manifest" "$windows/Kestrum.manifest" || fail "resource 1 of type 24 is not Kestrum.manifest"
exit $failed
