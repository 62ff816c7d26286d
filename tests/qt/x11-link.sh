#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program talks to the X server itself only when built with its X11 part; without it, nothing of X11 is linked,
# as on a system that has none.
# Usage: x11-link.sh KESTRUM ON|OFF
set -euo pipefail
program=$1 x11=$2
if readelf -d "$program" | grep -q 'NEEDED.*\[libxcb\.so'; then linked=ON; else linked=OFF; fi
[ "$linked" = "$x11" ] || { echo "FAIL: built with KESTRUM_X11=$x11, but libxcb linked: $linked"; exit 1; }
echo "PASS: built with KESTRUM_X11=$x11, libxcb linked: $linked"
