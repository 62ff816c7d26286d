#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program and its benchmarks, and prints every figure under Wine as min / median / max over
# several runs. Usage: scripts/bench-windows.sh [runs]   (default 3). Takes about a minute per run.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}

scripts/install-deps.sh program tests windows
cmake --preset windows >/dev/null
cmake --build --preset windows >/dev/null
build=$PWD/build-windows
source tests/support/xsession.sh
source tests/win32/wine-session.sh
start_xvfb
start_wine
figures=$work/figures

for _ in $(seq "$runs"); do
    wine "$build/bench/win32/clock_accuracy_win32.exe" 2>/dev/null | tr -d '\r'
done >>"$figures"

echo "program.file_bytes $(stat -c %s "$build/Kestrum.exe")" >>"$figures"

# The real program from a folder of its own with the frames the build drew, beside Wine's floor: an empty window.
mkdir -p "$work/app"
cp -r "$build/Kestrum.exe" "$build/Pictures" "$build/bench/win32/minimal_window_win32.exe" "$work/app/"
milliseconds() { echo $(($(date +%s%N) / 1000000)); }
start() { # program, window name: sets shown_ms, the milliseconds until its window shows, and leaves it running
    local started
    started=$(milliseconds)
    wine "$work/app/$1" >/dev/null 2>&1 &
    app=$!
    xdotool search --sync --onlyvisible --name "$2" >/dev/null
    shown_ms=$(($(milliseconds) - started))
}
stop() { kill $app; wait $app 2>/dev/null || true; app=; }
rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
for _ in $(seq "$runs"); do
    start Kestrum.exe '^Kestrum$'
    program=$shown_ms
    stop
    start minimal_window_win32.exe '^Minimal$'
    minimal=$shown_ms
    stop
    echo "startup.program_ms $program"
    echo "startup.minimal_window_ms $minimal"
    awk -v p="$program" -v m="$minimal" 'BEGIN { printf "startup.ratio %.2f\n", p / m }'

    # Memory while playing Normal at 60 ms, chosen through the keyboard: Alt opens the menu bar.
    start Kestrum.exe '^Kestrum$'
    window=$(xdotool search --onlyvisible --name '^Kestrum$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    client_y=$((Y + HEIGHT - (WIDTH - 731) / 2 - 495))
    xdotool mousemove --sync $((X + 73)) $((client_y - 10)) click 1 sleep 0.3 mousemove $((X + 93)) $((client_y + 10)) click 1
    xdotool mousemove --sync $((X + 63)) $((client_y + 111)) click 1
    sleep 5
    program_rss=$(rss_kib $app)
    stop
    start minimal_window_win32.exe '^Minimal$'
    sleep 2
    minimal_rss=$(rss_kib $app)
    stop
    awk -v p="$program_rss" -v m="$minimal_rss" 'BEGIN {
        printf "memory.program_rss_kib %d\nmemory.minimal_window_rss_kib %d\nmemory.ratio %.2f\n", p, m, p / m }'
done >>"$figures"

scripts/print-figures.sh "$figures"
