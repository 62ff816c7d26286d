#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a scripted session of the real program under strace, on Xvfb, and checks that it writes, creates,
# renames and removes no file, and that it takes frames from beside itself, never from the working directory.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/xsession.sh"

mkdir -p "$work/app/Pictures" "$work/elsewhere/Pictures"
cp "$program" "$work/app/Kestrum"
convert -size 600x400 xc:'#208040' -type TrueColor "BMP3:$work/frame.bmp"
for n in $(seq 0 68); do
    cp "$work/frame.bmp" "$work/app/Pictures/$n.bmp"
    cp "$work/frame.bmp" "$work/elsewhere/Pictures/$n.bmp"
done

start_xvfb

calls=open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,rmdir,link,linkat,symlink,symlinkat,truncate,mknod,mknodat
(cd "$work/elsewhere" && exec strace -f -qq -e trace="$calls" -o "$work/trace" "$work/app/Kestrum") >/dev/null 2>&1 &
app=$!
find_main_window
click 60 111 && sleep 0.5 # Normal
click 60 142 && sleep 0.5 # Cover ejection
click 60 204 && sleep 0.5 # Show all
click 60 80 && sleep 0.5  # Stop
# File menu, its last item: the program's own way out.
xdotool mousemove --sync $((X + 15)) $((Y + menu / 2)) click 1
sleep 0.3
xdotool key Up Return
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "FAIL: the program did not end through its File menu" >&2; exit 1; fi
app=

# Successful calls only; /dev/null takes anything and keeps nothing. Font caches are the system's,
# written by fontconfig on a first run.
font_cache='/\.cache/fontconfig/|/var/cache/fontconfig/'
changes=$(grep -v ' = -1 ' "$work/trace" | grep -v '"/dev/null"' | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|rename|unlink|mkdir|rmdir|link\(|linkat|symlink|truncate|creat\(|mknod' || true)
fonts=$(grep -E "$font_cache" <<<"$changes" || true)
changes=$(grep -vE "$font_cache" <<<"$changes" || true)
[ -n "$fonts" ] && echo "NOTE: fontconfig wrote its cache: $(wc -l <<<"$fonts") calls"
if [ -n "$changes" ]; then echo "FAIL: the program changed files:" >&2; echo "$changes" >&2; exit 1; fi

if grep -q "$work/elsewhere/Pictures" "$work/trace" || grep -qE '"Pictures/' "$work/trace"; then
    echo "FAIL: the program looked for frames in the working directory" >&2
    exit 1
fi
read_frames=$(grep -cE "\"$work/app/Pictures/[0-9]+\.bmp\".*= [0-9]+$" "$work/trace" || true)
if [ "$read_frames" -lt 4 ]; then echo "FAIL: the session read only $read_frames frames" >&2; exit 1; fi
echo "PASS: $read_frames frame reads from beside the program, no file written, created, renamed or removed"
