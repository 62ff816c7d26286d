# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive the real program in a real window: a scratch folder removed on exit, an X
# server of their own, a window manager for those that ask for one, clicks at positions in the main window's
# client area, and how a check fails.
# The sourcing script sets `app` to the program's process id once it starts it.
work=$(mktemp -d)
app=
wm=
xvfb=
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_xvfb() { # [width x height, 1024x768 unless given]
    local fd display
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 "${1:-1024x768}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    # Xvfb may take a while to start on a busy machine.
    read -r -t 30 display <&"$fd" || { echo "FAIL: Xvfb did not start within 30 seconds" >&2; exit 1; }
    export DISPLAY=:$display
}

# Runs openbox on the X server, as a user's window manager with its default settings, and waits until it manages.
start_openbox() {
    XDG_CONFIG_HOME=$work/config openbox >/dev/null 2>&1 &
    wm=$!
    local _
    # As Xvfb, openbox may take many seconds to start while the machine runs other tests.
    for _ in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "FAIL: openbox did not start within 30 seconds" >&2
    exit 1
}

# Sets X, Y, WIDTH and HEIGHT to the client area of a window on the screen, frame or no frame around it.
client_geometry() { # window
    eval "$(xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { print "X=" $2 } /Absolute upper-left Y/ { print "Y=" $2 }
        /^ *Width/ { print "WIDTH=" $2 } /^ *Height/ { print "HEIGHT=" $2 }' | tr -d ' ')"
}

# Waits for the main window and sets window to it, X and Y to its corner and menu to the menu bar's height above
# the client area.
find_main_window() {
    # Bounded, as every wait here: a program that never shows its window fails the test instead of hanging it.
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Kestrum$' | head -1) || true
    [ -n "$window" ] || { echo "FAIL: the main window did not appear within 60 seconds" >&2; exit 1; }
    client_geometry "$window"
    menu=$((HEIGHT - 495))
}

click() { # client-area x y
    xdotool mousemove --sync $((X + $1)) $((Y + menu + $2)) click 1
}
