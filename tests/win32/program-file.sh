#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program file a user unpacks: one stripped executable under a megabyte that needs no library of its own
# beside it, only what every Windows has.
# Usage: program-file.sh KESTRUM_EXE
set -euo pipefail
program=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

size=$(stat -c %s "$program")
[ "$size" -lt 1000000 ] || fail "the program is $size bytes, not under 1 MB"
x86_64-w64-mingw32-objdump -h "$program" | grep -q '\.debug' && fail "the program carries debugging sections"

system="ADVAPI32.dll COMCTL32.dll GDI32.dll KERNEL32.dll msvcrt.dll USER32.dll WINMM.dll"
for dll in $(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p'); do
    [[ " $system " == *" $dll "* ]] || fail "the program imports $dll, which Windows does not provide"
done
exit $failed
