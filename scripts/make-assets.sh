#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws everything committed that comes from the renderer, again:
#   assets/start.bmp, assets/emblem.png, assets/icons/kestrum-<size>.png, assets/kestrum.ico
#   docs/frames.png (contact sheet of the 69 frames), docs/window.png (the main window, photographed under Xvfb)
# Run it after changing anything in art/, and commit the results.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh program tests
cmake --preset default >/dev/null
cmake --build --preset default --target kestrum_assets frames
build/art/kestrum_assets assets

# The icon holds each size of windowsIconSizes in art/Output.h twice: 256 colours with on/off transparency, and
# 32-bit with alpha. The large images are stored compressed, as PNG, as Windows has read them since Vista: uncompressed they would make up
# most of the Windows program's file.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
images=()
palette_pngs=()
for size in 256 128 48 32 24 16; do
    png=assets/icons/kestrum-$size.png
    name=$(basename "$png")
    convert "$png" -channel A -threshold 50% +channel +dither -colors 256 "PNG8:$work/$name"
    if [ "$size" -ge 128 ]; then
        palette_pngs+=($((${#images[@]} / 2)))
        images+=(-r "$work/$name" -r "$png")
    else
        images+=(-b 8 "$work/$name" -b 32 "$png")
    fi
done
icotool -c -o assets/kestrum.ico "${images[@]}"
# icotool files every PNG image as 32 bits; the directory says 8 for the ones with 256 colours, as Windows
# chooses an image by that.
for entry in "${palette_pngs[@]}"; do
    printf '\x08' | dd of=assets/kestrum.ico bs=1 seek=$((6 + 16 * entry + 6)) conv=notrunc status=none
done

# Without date chunks the sheet changes only when a frame does.
mkdir -p docs
montage -font DejaVu-Sans -pointsize 12 -label '%t' $(printf 'build/Pictures/%d.bmp ' $(seq 0 68)) \
    -tile 8x -geometry 200x133+3+3 -depth 8 -define png:exclude-chunks=date,time docs/frames.png

# The window last: it shows the start picture just drawn.
cmake --build --preset default --target Kestrum
scripts/window-shot.sh docs/window.png build/Kestrum
