#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a real window manager (openbox on Xvfb) and checks what the window manager is
# told and does: both windows open centred by their whole frame and never move after, the main window cannot be
# resized or maximised and shows its focus mark from the start, and the About window is a dialog of the main
# window that cannot be maximised, closes when minimised and comes back to the front when chosen again.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/xsession.sh"

# Polls a condition until it holds; the deadline only keeps a broken run from hanging.
wait_for() {
    local what=$1 _
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
}

start_xvfb
start_openbox
# Every move of the windows' frames, from before the program starts.
stdbuf -oL xev -root -event substructure >"$work/events" 2>&1 &
watcher=$!
trap 'kill $app $watcher $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# A message to the root window that xev reports once it listens.
watching() {
    xdotool set_desktop 0
    grep -q '^ClientMessage' "$work/events"
}
wait_for "xev does not watch the screen" watching
"$program" >/dev/null 2>&1 &
app=$!
find_main_window
main=$window

hex() { printf '0x%x' "$1"; }
property() { xprop -id "$1" "$2"; }
frame_extents() { # window: left right top bottom
    property "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ','
}
# Sets FX, FY, FW, FH to the window's whole frame on the screen.
frame_geometry() { # window
    local left right top bottom
    client_geometry "$1"
    read -r left right top bottom <<<"$(frame_extents "$1")"
    FX=$((X - left)) FY=$((Y - top)) FW=$((WIDTH + left + right)) FH=$((HEIGHT + top + bottom))
}
expect_centred() { # window what area-x area-y area-width area-height
    frame_geometry "$1"
    local dx=$((2 * FX + FW - 2 * $3 - $5)) dy=$((2 * FY + FH - 2 * $4 - $6))
    # Twice the offset of the centres, so one pixel of rounding is a 2.
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ] ||
        fail "$2: frame ${FW}x${FH}+${FX}+${FY} is not centred in ${5}x${6}+${3}+${4}"
}
# Every position the window manager gave the window's frame after mapping it must be where it is now.
expect_never_moved() { # window what
    local client frame moves
    client=$(hex "$1")
    frame=$(awk -v client="$client" '/^ReparentNotify/ { getline; if ($4 == client ",") print $6 }' "$work/events" |
        tr -d ',' | tail -1)
    [ -n "$frame" ] || fail "$2: the window manager framed no window $client"
    frame_geometry "$1"
    # Where the frame was when mapped, then wherever it went.
    moves=$(awk -v frame="$frame" '
        /^ConfigureNotify/ { getline; if ($4 == frame ",") { at = $5; if (mapped) print at } }
        /^MapNotify/ { getline; if ($4 == frame "," && !mapped) { mapped = 1; print at } }' "$work/events" | sort -u)
    [ -n "$moves" ] || fail "$2: frame $frame was never seen mapped"
    [ "$moves" = "($FX,$FY)," ] || fail "$2: its frame was at $(echo $moves) after mapping, and is at ($FX,$FY) now"
}
no_maximise_or_resize() { # window what
    local actions
    actions=$(property "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ ! $actions =~ MAXIMIZE|RESIZE ]] || fail "$2: the window manager allows $actions"
}

# --- The main window ---
expect_centred "$main" "main window" 0 0 1024 768
expect_never_moved "$main" "main window"
hints=$(property "$main" WM_NORMAL_HINTS)
client_geometry "$main"
for bound in minimum maximum; do
    grep -q "program specified $bound size: $WIDTH by $HEIGHT" <<<"$hints" ||
        fail "main window: its $bound size is not its size ${WIDTH}x${HEIGHT}: $hints"
done
no_maximise_or_resize "$main" "main window"

# The focus mark: «Остановка» with focus at start, then without it after Tab, the pointer kept away.
xdotool mousemove --sync 0 0
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
wait_for "the main window is not active" is_active "$main"
client_geometry "$main"
stop_button="105x25+$((X + 8))+$((Y + menu + 68))"
import -window root -crop "$stop_button" +repage "$work/stop-at-start.png"
xdotool key Tab
looks_other_than_at_start() {
    import -window root -crop "$stop_button" +repage "$work/stop-now.png"
    [ "$(compare -metric AE "$work/stop-at-start.png" "$work/stop-now.png" null: 2>&1 || true)" != 0 ]
}
wait_for "«Остановка» looks the same at start as after Tab took the focus away" looks_other_than_at_start

# --- The About window ---
menu_open() {
    local popup
    for popup in $(xdotool search --onlyvisible --class Kestrum); do
        [[ $(property "$popup" _NET_WM_WINDOW_TYPE) =~ DROPDOWN_MENU ]] && return 0
    done
    return 1
}
choose_about() { # File menu, then the next menu to its left (Help) and its one item
    client_geometry "$main"
    xdotool mousemove --sync $((X + 15)) $((Y + menu / 2)) click 1
    wait_for "the File menu does not open" menu_open
    xdotool key Left Return
    xdotool mousemove --sync 0 0
}
choose_about
about=$(timeout 20 xdotool search --sync --onlyvisible --name '^About$' | head -1) || true
[ -n "$about" ] || fail "About window: it did not open"
[ "$(property "$about" WM_TRANSIENT_FOR | sed -n 's/.*# //p')" = "$(hex "$main")" ] ||
    fail "About window: not transient for the main window: $(property "$about" WM_TRANSIENT_FOR)"
[[ $(property "$about" _NET_WM_WINDOW_TYPE) =~ "= _NET_WM_WINDOW_TYPE_DIALOG" ]] ||
    fail "About window: not first a dialog: $(property "$about" _NET_WM_WINDOW_TYPE)"
no_maximise_or_resize "$about" "About window"
read -r area_x area_y area_width area_height _ <<<"$(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ',')"
expect_centred "$about" "About window" "$area_x" "$area_y" "$area_width" "$area_height"
expect_never_moved "$about" "About window"

# openbox offers every dialog a minimise button and takes the main window down with it, with no way back without
# a taskbar. Minimised, the About window closes instead and the main window stays in its place, active.
state_of() { property "$1" WM_STATE | sed -n 's/.*window state: //p'; }
is_normal() { [ "$(state_of "$1")" = Normal ]; }
client_geometry "$main"
home="$X,$Y"
xdotool windowminimize "$about"
visible_windows() { { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | wc -l; }
is_closed() { [ "$(visible_windows '^About$')" = 0 ]; }
wait_for "About window: not closed when minimised" is_closed
wait_for "main window: not left usable when About was minimised" is_normal "$main"
wait_for "main window: not active when About was minimised" is_active "$main"
back_home() { client_geometry "$main" && [ "$X,$Y" = "$home" ]; }
wait_for "main window: not in its place" back_home
choose_about
about=$(timeout 20 xdotool search --sync --onlyvisible --name '^About$' | head -1) || true
[ -n "$about" ] || fail "About window: did not open again"
on_top_and_active() {
    is_normal "$about" && is_active "$about" &&
        [ "$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //')" = "$(hex "$about")" ]
}
wait_for "About window: not back in front after «О программе»" on_top_and_active
echo "PASS: both windows centred by their frames and never moved, the main window fixed in size with its focus mark, the About window a dialog of it that closes when minimised and comes back to the front"
