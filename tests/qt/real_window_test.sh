#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program from a folder of its own under Xvfb, clicks buttons with xdotool, and checks
# the picture area on a screenshot: Stop, a run to its end, and a frame that stays missing.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/xsession.sh"

mkdir -p "$work/app/Pictures" "$work/elsewhere/Pictures"
cp "$program" "$work/app/Kestrum"
frame() { convert -size 600x400 "xc:$2" -type TrueColor "BMP3:$1"; }
frame "$work/app/Pictures/0.bmp" '#c00000'
for n in $(seq 1 68); do frame "$work/app/Pictures/$n.bmp" '#00a000'; done
frame "$work/app/Pictures/3.bmp" '#ff8000'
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
# Near the picture area's corner, where a report centred on the window leaves it uncovered.
expect_colour() { # expected, what
    local seen
    for _ in $(seq 50); do
        seen=$(colour_at 150 90)
        [ "$seen" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: picture area shows #$seen, expected #$1"
}

click 60 80 # Stop
expect_colour C00000 "Stop shows frame 0 from beside the program"
click 60 173 # Rotor exit
expect_colour 0000C0 "Rotor exit ends on frame 68"

# Reports are captioned by the title rule, "Kestrum" like the main window, so a second window of that name is one.
reports_open() { echo $(($({ xdotool search --onlyvisible --name '^Kestrum$' 2>/dev/null || true; } | wc -l) - 1)); }

# A frame goes missing during Норма: one report, and after OK the user is in control at once although the clock
# goes on trying the frame.
mv "$work/app/Pictures/3.bmp" "$work/3.bmp"
click 60 111 # Норма
for _ in $(seq 50); do
    [ "$(reports_open)" -ge 1 ] && break
    sleep 0.1
done
[ "$(reports_open)" = 1 ] || fail "no report for the missing frame 3"
box=$(xdotool search --onlyvisible --name '^Kestrum$' | grep -vx "$window" | head -1)
for _ in $(seq 5); do
    sleep 0.2
    [ "$(reports_open)" -le 1 ] || fail "$(reports_open) reports open at once"
done
xdotool windowfocus --sync "$box" key Return # OK
for _ in $(seq 50); do
    [ "$(reports_open)" = 0 ] && break
    sleep 0.1
done
for _ in $(seq 15); do
    [ "$(reports_open)" = 0 ] || fail "the report for frame 3 came back after OK"
    sleep 0.1
done
click 60 80 # Остановка
expect_colour C00000 "Stop right after the report"
[ "$(reports_open)" = 0 ] || fail "Stop brought a report"

mv "$work/3.bmp" "$work/app/Pictures/3.bmp"
click 60 111 # Норма
expect_colour FF8000 "once frame 3 is back, Норма plays through it"
[ "$(reports_open)" = 0 ] || fail "a report opened for a frame that is back"
echo "PASS: the real window shows frame 0 after Stop, frame 68 after Rotor exit, and reports a missing frame once"
