#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks and prints every performance figure as min / median / max over several runs.
# Usage: scripts/bench.sh [runs]   (default 3). Takes about a minute and a half per run.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}

scripts/install-deps.sh program tests
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
bin=build/bench
source tests/support/xsession.sh
figures=$work/figures

# Tick cost: medians of 9 repetitions each, the program's path beside a plain read of the same bytes.
for _ in $(seq "$runs"); do
    QT_QPA_PLATFORM=offscreen $bin/tick_benchmark --benchmark_repetitions=9 --benchmark_format=csv 2>/dev/null |
        awk -F, '/_median"/ { t[$1] = $3 } END {
            p = t["\"tickThroughProgram_median\""]; r = t["\"plainRead_median\""]
            printf "tick.program_median_us %.1f\ntick.plain_read_median_us %.1f\ntick.ratio_to_plain_read %.2f\n", p, r, p / r }'
done >>"$figures"

for _ in $(seq "$runs"); do QT_QPA_PLATFORM=offscreen $bin/clock_accuracy; done >>"$figures"

# The real program on Xvfb, from a folder of its own with the frames the build drew.
mkdir -p "$work/app"
cp -r build/Kestrum build/Pictures "$work/app/"
start_xvfb

probe=$PWD/build/bench/libfirst_paint_probe.so
startup() { $bin/startup_probe "$probe" "$1"; }
startup "$work/app/Kestrum" >/dev/null # warms the file cache for both
startup $bin/minimal_window >/dev/null
for _ in $(seq "$runs"); do
    program=$(startup "$work/app/Kestrum")
    minimal=$(startup $bin/minimal_window)
    echo "startup.program_ms $program"
    echo "startup.minimal_window_ms $minimal"
    awk -v p="$program" -v m="$minimal" 'BEGIN { printf "startup.ratio %.2f\n", p / m }'
done >>"$figures"

rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
read_bytes() { awk '/^rchar/ { print $2 }' "/proc/$1/io"; }
seconds=10
for _ in $(seq "$runs"); do
    "$work/app/Kestrum" >/dev/null 2>&1 &
    app=$!
    find_main_window
    # The Speed menu opens with its first item (60 ms) chosen, through the keyboard from the File menu; then Normal.
    xdotool mousemove --sync $((X + 15)) $((Y + menu / 2)) click 1
    sleep 0.3
    xdotool key Right Return
    click 60 111
    sleep 3
    cpu0=$(cpu_ticks $app) read0=$(read_bytes $app)
    sleep $seconds
    cpu1=$(cpu_ticks $app) read1=$(read_bytes $app)
    program_rss=$(rss_kib $app)
    kill $app
    wait $app 2>/dev/null || true
    $bin/minimal_window >/dev/null 2>&1 &
    app=$!
    xdotool search --sync --onlyvisible --name '^Minimal$' >/dev/null
    sleep 3
    minimal_rss=$(rss_kib $app)
    kill $app
    wait $app 2>/dev/null || true
    app=
    # A general image viewer's slideshow of the same frames at the same pace, for a yardstick of the CPU.
    feh --slideshow-delay 0.06 --geometry 600x400 "$work"/app/Pictures/*.bmp >/dev/null 2>&1 &
    app=$!
    sleep 3
    feh0=$(cpu_ticks $app)
    sleep $seconds
    feh1=$(cpu_ticks $app)
    kill $app
    wait $app 2>/dev/null || true
    app=
    awk -v c=$((cpu1 - cpu0)) -v f=$((feh1 - feh0)) -v hz="$(getconf CLK_TCK)" -v s=$seconds -v r=$((read1 - read0)) \
        -v size="$(stat -c %s "$work/app/Pictures/1.bmp")" -v p="$program_rss" -v m="$minimal_rss" 'BEGIN {
        printf "playing.frames_read_per_s %.1f\n", r / size / s
        printf "playing.cpu_pct_of_one_core_at_60ms %.2f\n", 100 * c / hz / s
        printf "playing.feh_cpu_pct_of_one_core_at_60ms %.2f\n", 100 * f / hz / s
        printf "playing.cpu_ratio_to_feh %.2f\n", c / f
        printf "memory.program_rss_kib %d\nmemory.minimal_window_rss_kib %d\nmemory.ratio %.2f\n", p, m, p / m }'
done >>"$figures"

scripts/print-figures.sh "$figures"
