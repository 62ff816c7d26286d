#!/usr/bin/env bash
# Builds the frame-loading fuzz target with clang and libFuzzer and runs it for a bounded time.
# Usage: scripts/fuzz.sh [seconds]   (default 120). The corpus grows in build-fuzz/corpus between runs;
# a finding is written to build-fuzz/ as crash-*, leak-*, timeout-* or oom-*, and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}

scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# Seeds: one small file of each kind the decoder knows, written by ImageMagick.
seeds=build-fuzz/seeds
mkdir -p "$seeds" build-fuzz/corpus
convert -size 7x5 gradient:red-blue -type TrueColor "BMP3:$seeds/24bit.bmp"
convert -size 7x5 gradient:red-blue -colors 16 -type Palette "BMP3:$seeds/8bit.bmp"
convert -size 7x5 gradient:red-blue -colors 16 -type Palette -compress RLE "BMP3:$seeds/rle8.bmp"
convert -size 7x5 gradient:red-blue -define bmp:subtype=RGB565 "BMP:$seeds/rgb565.bmp"
convert -size 7x5 gradient:red-blue -alpha set "BMP:$seeds/32bit.bmp"
convert -size 7x5 xc:black -monochrome "BMP2:$seeds/1bit.bmp"

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
build-fuzz/fuzz/bitmap_fuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix=build-fuzz/ -print_final_stats=1 build-fuzz/corpus "$seeds"
