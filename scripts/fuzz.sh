#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the frame reader's fuzz target with clang and libFuzzer and runs it for a bounded time.
# Usage: scripts/fuzz.sh [seconds]   (default 120). The corpus grows in build-fuzz/corpus between runs;
# a finding is written to build-fuzz/ as crash-*, leak-*, timeout-* or oom-*, and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}

scripts/install-deps.sh program tests
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# Seeds: one file of every form the reader takes, and a few as ImageMagick writes them.
seeds=build-fuzz/seeds
mkdir -p "$seeds" build-fuzz/corpus
build-fuzz/fuzz/fuzz_seeds "$seeds"
convert -size 7x5 gradient:red-blue -type TrueColor "BMP3:$seeds/im-24bit.bmp"
convert -size 7x5 gradient:red-blue -colors 16 -type Palette "BMP3:$seeds/im-4bit.bmp"
convert -size 9x5 gradient:red-blue -type Palette -compress RLE "BMP3:$seeds/im-rle8.bmp"
convert -size 7x5 gradient:red-blue -define bmp:subtype=RGB565 "BMP:$seeds/im-rgb565.bmp"
convert -size 7x5 gradient:red-blue -alpha set "BMP:$seeds/im-32bit.bmp"
convert -size 7x5 xc:black -monochrome "BMP2:$seeds/im-1bit.bmp"

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
build-fuzz/fuzz/bitmap_fuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix=build-fuzz/ -print_final_stats=1 build-fuzz/corpus "$seeds"
