# Sourced by the tests that drive the real program in a real window: a scratch folder removed on exit, an X
# server of their own, and clicks at positions in the main window's client area.
# The sourcing script sets `app` to the program's process id once it starts it.
work=$(mktemp -d)
app=
xvfb=
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

start_xvfb() {
    local fd display
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    read -r -t 10 display <&"$fd"
    export DISPLAY=:$display
}

# Waits for the main window and sets X and Y (its corner) and menu (the menu bar's height above the client area).
find_main_window() {
    local window
    window=$(xdotool search --sync --onlyvisible --name '^Kestrum$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    menu=$((HEIGHT - 495))
}

click() { # client-area x y
    xdotool mousemove --sync $((X + $1)) $((Y + menu + $2)) click 1
}
