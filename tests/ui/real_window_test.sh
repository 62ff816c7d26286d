#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program from a folder of its own under Xvfb, clicks buttons with xdotool, and checks
# the picture area on a screenshot.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/xsession.sh"

mkdir -p "$work/app/Pictures" "$work/elsewhere/Pictures"
cp "$program" "$work/app/Kestrum"
frame() { convert -size 600x400 "xc:$2" -type TrueColor "BMP3:$1"; }
frame "$work/app/Pictures/0.bmp" '#c00000'
for n in $(seq 1 68); do frame "$work/app/Pictures/$n.bmp" '#00a000'; done
frame "$work/app/Pictures/68.bmp" '#0000c0'
# A Pictures folder in the working directory must be ignored.
frame "$work/elsewhere/Pictures/0.bmp" '#ffff00'

start_xvfb
(cd "$work/elsewhere" && exec "$work/app/Kestrum") >/dev/null 2>&1 &
app=$!
find_main_window

colour_at() { # client-area x y
    import -window root "$work/shot.png"
    convert "$work/shot.png" -format "%[hex:p{$((X + $1)),$((Y + menu + $2))}]" info: | cut -c1-6
}
expect_colour() { # expected, what
    local seen
    for _ in $(seq 50); do
        seen=$(colour_at 431 268)
        [ "$seen" = "$1" ] && return 0
        sleep 0.1
    done
    echo "FAIL: $2: picture area shows #$seen, expected #$1" >&2
    exit 1
}

click 60 80 # Stop
expect_colour C00000 "Stop shows frame 0 from beside the program"
click 60 173 # Rotor exit
expect_colour 0000C0 "Rotor exit ends on frame 68"
echo "PASS: the real window shows frame 0 after Stop and frame 68 after Rotor exit"
