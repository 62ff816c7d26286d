#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real Windows program under Wine from a folder of its own, drives it with xdotool and checks the
# picture area on screenshots: the layout, a run of frames, Pause, Stop, a frame that stays missing reported once,
# the About window, and exit. Runs in the X server and the Wine that scripts/test-windows.sh prepares.
set -euo pipefail
program=$1
work=$(mktemp -d)
app=
trap 'kill $app 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    import -window root "$work/failed.png" && cp "$work/failed.png" "${TMPDIR:-/tmp}/kestrum-real-window-failed.png"
    exit 1
}

# Frame n is one colour, so a pixel tells which frame is shown. Its errors are captioned by the title rule:
# "Demo", apart from the main window's "Kestrum".
mkdir -p "$work/app/Pictures"
cp "$program" "$work/app/DEMO.V2.EXE"
colour() { printf '%02x%02x%02x' $((3 * $1)) $((255 - 3 * $1)) $((7 * $1 % 256)); }
convert -size 600x400 xc:black -type TrueColor "BMP3:$work/black.bmp"
for n in $(seq 0 68); do
    { head -c 54 "$work/black.bmp"; perl -e "print pack('H6', '$(colour $n | sed 's/\(..\)\(..\)\(..\)/\3\2\1/')') x 240000"; } \
        >"$work/app/Pictures/$n.bmp"
done

(cd "$work" && exec wine "$work/app/DEMO.V2.EXE") >/dev/null 2>&1 &
app=$!
# Every wait is bounded: a program that never shows a window fails the test instead of hanging it.
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kestrum$' | head -1) || true
[ -n "$window" ] || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Without a window manager, Wine draws the frame itself: even borders left, right and below the client area.
border=$(((WIDTH - 731) / 2))
cx=$((X + border)) cy=$((Y + HEIGHT - border - 495))

shoot() { import -silent -window root "$work/shot.png"; }
pixel() { convert "$work/shot.png" -format "%[hex:p{$((cx + $1)),$((cy + $2))}]" info: | cut -c1-6 | tr A-F a-f; }
# The frame shown, from a corner of the picture area that a report, centred on the window, leaves uncovered;
# -1 for anything else.
shown_frame() {
    local seen
    seen=$(import -silent -window root -crop "1x1+$((cx + 160))+$((cy + 90))" -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr A-F a-f)
    for n in $(seq 0 68); do [ "$(colour $n)" = "$seen" ] && { echo $n; return; }; done
    echo -1
}
expect_frame() { # frame, what
    local seen
    for _ in $(seq 60); do
        seen=$(shown_frame)
        [ "$seen" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: the picture area shows frame $seen, not frame $1"
}
click() { xdotool mousemove --sync $((cx + $1)) $((cy + $2)) click 1; }
# A title on the menu bar above the client area, then an item at its height in the open menu.
menu() { # title x, item y
    click "$1" -10
    sleep 0.3
    click $(($1 + 20)) "$2"
}
visible_windows() { { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | wc -l; }

click 60 80 # Остановка
expect_frame 0 "Stop"
shoot
# The picture area stands at 131, 68 and fills the client area to its right edge, 731 pixels wide.
for corner in "131 68" "730 467"; do
    [ "$(pixel $corner)" = "$(colour 0)" ] || fail "the picture area does not reach $corner"
done
for outside in "130 268" "431 67" "431 468" "731 268"; do
    [ "$(pixel $outside)" != "$(colour 0)" ] || fail "the picture area reaches past $outside"
done

menu 70 47 # Скорость → Низкая: 200 ms, so screenshots keep up
click 60 111 # Норма
seen=()
for _ in $(seq 25); do
    seen+=("$(shown_frame)")
done
run=$(printf '%s\n' "${seen[@]}" | uniq | tr '\n' ' ')
for n in "${seen[@]}"; do
    [ "$n" -ge 1 ] && [ "$n" -le 8 ] || fail "the normal run showed frame $n: $run"
done
[ "$(printf '%s\n' "${seen[@]}" | sort -u | wc -l)" -ge 5 ] || fail "the normal run stood still: $run"

click 60 235 # Пауза/Возобн.
sleep 0.3
paused=$(shown_frame)
sleep 1
[ "$(shown_frame)" = "$paused" ] || fail "the run went on while paused"
click 60 235
sleep 1
[ "$(shown_frame)" != "$paused" ] || fail "the run did not resume"

# A frame that stays missing: one report, held open while the clock keeps falling due and the run waits at the
# frame; after OK the clock goes on trying it without a second report, and the user is in control at once.
mv "$work/app/Pictures/3.bmp" "$work/3.bmp"
click 60 111
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Demo$' | head -1) || true
[ -n "$box" ] || fail "no report for the missing frame 3"
# Held open for about eight ticks.
for _ in $(seq 8); do
    sleep 0.2
    open=$(visible_windows '^Demo$')
    [ "$open" -le 1 ] || fail "$open reports open at once"
done
[ "$(visible_windows '^Demo$')" = 1 ] || fail "the report closed by itself"
expect_frame 2 "while frame 3 is reported missing"
# OK, at the foot of the box in its middle.
eval "$(xdotool getwindowgeometry --shell "$box" | sed 's/^/BOX_/')"
xdotool mousemove --sync $((BOX_X + BOX_WIDTH / 2)) $((BOX_Y + BOX_HEIGHT - 22)) click 1
for _ in $(seq 50); do
    [ "$(visible_windows '^Demo$')" = 0 ] && break
    sleep 0.1
done
for _ in $(seq 15); do
    [ "$(visible_windows '^Demo$')" = 0 ] || fail "the report for frame 3 came back after OK"
    sleep 0.1
done
click 60 80 # Остановка
expect_frame 0 "Stop right after the report"
[ "$(visible_windows '^Demo$')" = 0 ] || fail "Stop brought a report"
mv "$work/3.bmp" "$work/app/Pictures/3.bmp"
click 60 111
expect_frame 5 "once frame 3 is back, Норма plays through it"
[ "$(visible_windows '^Demo$')" = 0 ] || fail "a report opened for a frame that is back"

menu 130 10 # Помощь → О программе
timeout 20 xdotool search --sync --onlyvisible --name '^About$' >/dev/null || fail "the About window did not open"
click 60 80 # the main window stays usable
expect_frame 0 "Stop with the About window open"
# Chosen again while open, it only comes back to the front.
menu 130 10
[ "$(visible_windows '^About$')" = 1 ] || fail "$(visible_windows '^About$') About windows are open"
about=$(xdotool search --onlyvisible --name '^About$' | head -1)
# Enter, typed into the About window after a click on its empty lower corner, presses its default button.
eval "$(xdotool getwindowgeometry --shell "$about" | sed 's/^/ABOUT_/')"
xdotool mousemove --sync $((ABOUT_X + 20)) $((ABOUT_Y + ABOUT_HEIGHT - 12)) click 1 sleep 0.3 key Return
for _ in $(seq 50); do
    [ "$(visible_windows '^About$')" = 0 ] && break
    sleep 0.1
done
[ "$(visible_windows '^About$')" = 0 ] || fail "Enter did not close the About window"

click 60 111
menu 20 106 # Файл → Выход, while playing
for _ in $(seq 100); do
    kill -0 $app 2>/dev/null || break
    sleep 0.1
done
kill -0 $app 2>/dev/null && fail "the program did not end when its main window closed"
wait $app || fail "the program ended with an error"
app=
echo "PASS: layout, a run of frames, Pause, Stop, a missing frame reported once, the About window and exit"
