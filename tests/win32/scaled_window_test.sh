#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real Windows program in the Wine that tests/win32/dpi-prefix.sh made for EXPECTED_DPI, on the
# session's 1280 x 1024 screen: the window opens centred, or with its corner in the screen where it is too large,
# so its menu bar and buttons are on screen; the buttons and the menu work where the scaled layout puts them; the
# frame shows each pixel repeated at whole factors, blended otherwise. Leaves a screenshot of the window as it
# opens at SHOT.
# Usage: scaled_window_test.sh KESTRUM_EXE SHOT
set -euo pipefail
program=$1 shot=$2
dpi=${EXPECTED_DPI:?run it through tests/win32/dpi-prefix.sh}
work=$(mktemp -d)
app=
trap 'kill $app 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
    echo "FAIL at $dpi dpi: $*" >&2
    import -window root "${shot%.png}-failed.png"
    exit 1
}
# A 96-dpi length at this DPI, rounded as the program rounds.
at() { echo $((($1 * dpi + 48) / 96)); }

# Frame 0 in checks of one pixel, black and white; the others plain red.
mkdir -p "$work/app/Pictures"
cp "$program" "$work/app/Kestrum.exe"
convert -size 600x400 pattern:gray50 -type TrueColor "BMP3:$work/app/Pictures/0.bmp"
convert -size 600x400 xc:red -type TrueColor "BMP3:$work/red.bmp"
for n in $(seq 1 68); do cp "$work/red.bmp" "$work/app/Pictures/$n.bmp"; done

(cd "$work" && exec wine "$work/app/Kestrum.exe") >/dev/null 2>&1 &
app=$!
window=$(xdotool search --sync --onlyvisible --name '^Kestrum$' | head -1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
# Without a window manager, Wine draws the frame itself: even borders left, right and below the client area.
client_width=$(at 731) client_height=$(at 495)
border=$(((WIDTH - client_width) / 2))
cx=$((X + border)) cy=$((Y + HEIGHT - border - client_height))
import -silent -window root -crop "${WIDTH}x${HEIGHT}+$((X < 0 ? 0 : X))+$((Y < 0 ? 0 : Y))" +repage "$shot"

if [ "$WIDTH" -le "$screen_width" ] && [ "$HEIGHT" -le "$screen_height" ]; then
    [ $((X * 2 + WIDTH - screen_width)) -ge -1 ] && [ $((X * 2 + WIDTH - screen_width)) -le 1 ] ||
        fail "a window of ${WIDTH}x$HEIGHT is at $X,$Y, not centred"
else
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] || fail "a window of ${WIDTH}x$HEIGHT that does not fit has its corner at $X,$Y"
fi
# The menu bar lies between the frame's top and the client area; Button1 within the client area.
[ $((cx + $(at 113))) -le "$screen_width" ] && [ $((cy + $(at 124))) -le "$screen_height" ] ||
    fail "Button1 ends at $((cx + $(at 113))),$((cy + $(at 124))), off the screen"

shoot() { import -silent -window root "$work/shot.png"; }
# The colour at a point of the picture area.
picture_pixel() {
    shoot
    convert "$work/shot.png" -format "%[hex:p{$((cx + $(at 131) + $1)),$((cy + $(at 68) + $2))}]" info: | cut -c1-6
}
wait_for_red() {
    for _ in $(seq 50); do
        [ "$(picture_pixel 30 30)" = FF0000 ] && return 0
        sleep 0.1
    done
    fail "$1 did not show a frame"
}
# The top-left of the picture area against the checks, each pixel repeated factor times where the factor is
# whole, on a screen with more than black and white in it otherwise.
expect_checks() {
    local size=40 seen colours
    for _ in $(seq 50); do
        shoot
        convert "$work/shot.png" -crop "${size}x$size+$((cx + $(at 131)))+$((cy + $(at 68)))" +repage "$work/seen.png"
        colours=$(convert "$work/seen.png" -unique-colors -format '%w' info:)
        if [ $((dpi % 96)) = 0 ]; then
            convert "$work/app/Pictures/0.bmp" -crop "$((size * 96 / dpi))x$((size * 96 / dpi))+0+0" +repage \
                -sample "${size}x$size" "$work/expected.png"
            seen=$(compare -metric AE "$work/seen.png" "$work/expected.png" null: 2>&1 || true)
            [ "$seen" = 0 ] && return 0
        else
            seen="$colours colours"
            [ "$colours" -gt 2 ] && return 0
        fi
        sleep 0.1
    done
    fail "$1: the checks are not shown as they should be ($seen)"
}

xdotool mousemove --sync $((cx + $(at 60))) $((cy + $(at 111))) click 1 # Норма
wait_for_red "Норма"
xdotool mousemove --sync $((cx + $(at 60))) $((cy + $(at 80))) click 1 # Остановка
expect_checks "Остановка"
xdotool mousemove --sync $((cx + $(at 60))) $((cy + $(at 111))) click 1
wait_for_red "Норма again"
# Файл, the first title on the menu bar just above the client area, then its first item, Остановка.
xdotool mousemove --sync $((cx + $(at 12))) $((cy - $(at 6))) click 1 sleep 0.5 key Down sleep 0.2 key Return
expect_checks "Файл → Остановка"
echo "PASS at $dpi dpi: window ${WIDTH}x$HEIGHT at $X,$Y, client area ${client_width}x$client_height at $cx,$cy"
