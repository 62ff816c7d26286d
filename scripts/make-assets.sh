#!/usr/bin/env bash
# Draws everything committed that comes from the renderer, again:
#   assets/start.bmp, assets/emblem.png, assets/icons/kestrum-<size>.png, assets/kestrum.ico
#   docs/frames.png (contact sheet of the 69 frames)
# Run it after changing anything in art/, and commit the results.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target kestrum_assets frames
build/art/kestrum_assets assets

# The icon holds every size twice: 256 colours with on/off transparency, and 32-bit with alpha.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
images=()
for png in $(ls assets/icons/kestrum-*.png | sort -t- -k2 -n -r); do
    name=$(basename "$png")
    convert "$png" -channel A -threshold 50% +channel +dither -colors 256 "PNG8:$work/$name"
    images+=(-b 8 "$work/$name" -b 32 "$png")
done
icotool -c -o assets/kestrum.ico "${images[@]}"

# Without date chunks the sheet changes only when a frame does.
mkdir -p docs
montage -font DejaVu-Sans -pointsize 12 -label '%t' $(printf 'build/Pictures/%d.bmp ' $(seq 0 68)) \
    -tile 8x -geometry 200x133+3+3 -depth 8 -define png:exclude-chunks=date,time docs/frames.png
