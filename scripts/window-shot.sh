#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the real program's main window as it opens, with the pointer over "Вылет крышки" so that its hint
# shows, under an X server of its own: docs/window.png, which README.md shows, and the test that it is current.
# Usage: scripts/window-shot.sh OUTPUT_PNG [PROGRAM]   (the program defaults to build/Kestrum)
set -euo pipefail
output=$(realpath -m "$1")
program=$(realpath "${2:-$(dirname "$0")/../build/Kestrum}")
source "$(dirname "$0")/../tests/support/xsession.sh"

start_xvfb
"$program" >/dev/null 2>&1 &
app=$!
find_main_window
xdotool mousemove --sync $((X + 60)) $((Y + menu + 142)) # over Button3
hint_shown() { import -window "$window" "$work/shot.png" && [ "$(convert "$work/shot.png" -crop 300x16+8+$((menu + 475)) -format '%[fx:minima.intensity < 0.3]' info:)" = 1 ]; }
for _ in $(seq 50); do
    hint_shown && break
    sleep 0.1
done
# Without date chunks the picture changes only when the window does.
convert "$work/shot.png" -define png:exclude-chunks=date,time "$output"
