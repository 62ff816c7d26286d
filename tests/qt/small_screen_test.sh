#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen too small for the window at its scale: Qt at scale factor 2 on a 1280 x 1024 screen under openbox
# makes the fixed main window larger than the work area. Its frame's top-left corner must stay on screen, so the
# menu bar and the buttons can be reached.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/xsession.sh"

start_xvfb 1280x1024
start_openbox
QT_SCALE_FACTOR=2 "$program" >/dev/null 2>&1 &
app=$!
find_main_window
# find_main_window takes the menu bar's height at scale 1; here everything is twice as large.
menu=$((HEIGHT - 2 * 495))
read -r left right top _ <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')"
[ $((X - left)) -ge 0 ] && [ $((Y - top)) -ge 0 ] ||
    fail "the window's frame starts at $((X - left)),$((Y - top)), off the screen"
[ "$WIDTH" -gt 1280 ] || fail "the window (${WIDTH}x${HEIGHT}) fits the screen: this test shows nothing"
[ "$menu" -gt 0 ] || fail "no menu bar above the client area"
# Button1 stands at 8, 99 and is 105 x 25 at scale 1.
for corner in "$((X + 16)) $((Y + menu + 198))" "$((X + 16 + 210)) $((Y + menu + 198 + 50))"; do
    read -r cx cy <<<"$corner"
    [ "$cx" -lt 1280 ] && [ "$cy" -lt 1024 ] || fail "Button1 reaches $cx,$cy, off the 1280 x 1024 screen"
done

echo "PASS: at scale factor 2 on a 1280 x 1024 screen the main window's frame, menu bar and Button1 are on screen"
