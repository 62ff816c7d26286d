#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# docs/window.png is what the program shows now: photographed again the same way, it differs in no more than a
# few pixels, which a face drawn a shade differently on another machine may account for. A changed text, layout or
# picture changes hundreds.
# Usage: window_shot_test.sh KESTRUM SOURCE_DIR
set -euo pipefail
program=$1 source=$2
fresh=$(mktemp --suffix=.png)
trap 'rm -f "$fresh"' EXIT

"$source/scripts/window-shot.sh" "$fresh" "$program"
committed=$source/docs/window.png
[ "$(identify -format '%wx%h' "$committed")" = "$(identify -format '%wx%h' "$fresh")" ] ||
    { echo "FAIL: docs/window.png is not the window's size now: run scripts/make-assets.sh"; exit 1; }
differing=$(compare -metric AE -fuzz 10% "$committed" "$fresh" null: 2>&1 || true)
[ "${differing%% *}" -le 50 ] ||
    { echo "FAIL: docs/window.png differs from the window in $differing pixels: run scripts/make-assets.sh"; exit 1; }
echo "PASS: docs/window.png is the window as it opens ($differing pixels differ)"
