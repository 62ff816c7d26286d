#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb and .tar.gz, checks what they declare and lay out, then starts the program unpacked from the
# .deb under Xvfb, through its launcher and from an unrelated folder, plays every scenario and watches the
# picture area change.
# Usage: package.sh CPACK BUILD_DIR SOURCE_DIR VERSION XCB_PLUGIN
set -euo pipefail
cpack=$1 build=$2 source=$3 version=$4 xcb_plugin=$5

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
screen_up=
fail() {
    echo "FAIL: $*"
    if [ -n "$screen_up" ]; then
        import -window root "$build/package-test-failure.png" && echo "Screen at failure: $build/package-test-failure.png"
    fi
    exit 1
}
# Polls a condition until it holds; the deadline only keeps a broken run from hanging.
wait_for() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "$what"
        sleep 0.1
    done
}

[ -f "$build/Pictures/68.bmp" ] || fail "the build has not drawn the frames into $build/Pictures"

"$cpack" --config "$build/CPackConfig.cmake" -G "DEB;TGZ" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(echo "$scratch"/out/*.deb)
tgz=$(echo "$scratch"/out/*.tar.gz)

# --- What the .deb declares ---
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | sort -u)
declares() { [ -n "$1" ] && grep -qxF "$1" <<<"$depends"; }
# Prints "package path" for each file that a package installed. dpkg lists some files under /lib and some
# under /usr/lib, so both are asked for and the paths come back without /usr.
owners() {
    local path queries=()
    for path; do queries+=("$path" "${path#/usr}" "/usr$path"); done
    { dpkg-query -S "${queries[@]}" 2>/dev/null || true; } | sed -n 's#^\([^:]*\):[^ ]* \(/usr\)\{0,1\}\(/.*\)#\1 \3#p'
}
owner_of() { # PATH TABLE
    awk -v path="${1#/usr}" '$2 == path { print $1; exit }' <<<"$2"
}

mkdir "$scratch/root"
dpkg-deb -x "$deb" "$scratch/root"
program=$scratch/root/usr/lib/kestrum/Kestrum
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
resolved=$(ldd "$program")
paths=()
for soname in $needed; do
    path=$(awk -v soname="$soname" '$1 == soname && $2 == "=>" { print $3 }' <<<"$resolved")
    [ -n "$path" ] || fail "$soname is not found on this machine"
    paths+=("$path")
done
table=$(owners "${paths[@]}" "$xcb_plugin")
for path in "${paths[@]}"; do
    package=$(owner_of "$path" "$table")
    [ -n "$package" ] || fail "no package provides $path"
    declares "$package" || fail "$path comes from $package, which the package does not depend on"
done
declares "$(owner_of "$xcb_plugin" "$table")" || fail "the X11 platform plugin's package is not a dependency"
mapfile -t fonts < <(fc-list ':lang=ru' file | sed 's/: *$//')
cyrillic=0
for package in $(owners "${fonts[@]}" | cut -d' ' -f1 | sort -u); do declares "$package" && cyrillic=1; done
[ $cyrillic = 1 ] || fail "no package the program depends on brings a font with Cyrillic letters"

# --- Layout, in the .deb and in the .tar.gz ---
check_layout() { # PREFIX
    local launcher=$1/bin/kestrum target
    [ -L "$launcher" ] || fail "$launcher is not a link"
    target=$(readlink -f "$launcher")
    [ "$target" = "$(readlink -f "$1/lib/kestrum/Kestrum")" ] && [ -x "$target" ] ||
        fail "$launcher does not lead to the program"
    for n in $(seq 0 68); do [ -f "$(dirname "$target")/Pictures/$n.bmp" ] || fail "frame $n is not beside the program"; done
    [[ ! $(readelf -d "$target") =~ \((RUNPATH|RPATH)\) ]] || fail "the program carries a library search path"
}
check_layout "$scratch/root/usr"
mkdir "$scratch/tgz"
tar -xzf "$tgz" -C "$scratch/tgz" --strip-components=1
check_layout "$scratch/tgz"

# --- Desktop integration as installed ---
share=$scratch/root/usr/share
desktop=$(echo "$share"/applications/*.desktop)
[ -x "$scratch/root/usr/bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")" ] || fail "Exec of $desktop is not on the PATH"
icon=$(sed -n 's/^Icon=//p' "$desktop")
icons=("$share"/icons/hicolor/*/apps/"$icon".png)
[ -f "${icons[0]}" ] || fail "no hicolor icon named $icon"
for file in "${icons[@]}"; do
    folder=$(basename "$(dirname "$(dirname "$file")")")
    [ "$(identify -format '%wx%h' "$file")" = "$folder" ] || fail "$file is not $folder"
done
appstreamcli validate-tree --no-net --strict "$scratch/root" || fail "installed AppStream metadata"
release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$share"/metainfo/*.metainfo.xml)
[ "$release" = "$version" ] || fail "newest AppStream release is $release, not $version"

# --- The installed program at work ---
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
wait_for "Xvfb did not start" test -s "$scratch/display"
export DISPLAY=:$(cat "$scratch/display")
screen_up=1
mkdir "$scratch/elsewhere"
(cd "$scratch/elsewhere" && QT_QPA_PLATFORM=xcb exec "$scratch/root/usr/bin/kestrum") 2>"$scratch/kestrum.log" &
pids+=($!)
window=
find_window() {
    window=$(xdotool search --onlyvisible --name '^Kestrum$' 2>/dev/null | sed -n 1p)
    [ -n "$window" ]
}
wait_for "the main window did not appear" find_window

# Positions come from the form; its client area keeps its designed size below the menu bar.
form=$source/qt/Unit1.ui
rect() { xmllint --xpath "string(//widget[@name='$1']/property[@name='geometry']/rect/$2)" "$form"; }
client_height=$(xmllint --xpath "string(//widget[@name='ClientArea']/property[@name='minimumSize']/size/height)" "$form")
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_height=$((HEIGHT - client_height))
picture_area="$(rect Image1 width)x$(rect Image1 height)+$(rect Image1 x)+$(($(rect Image1 y) + menu_height))"
click() {
    xdotool mousemove --window "$window" $(($(rect "$1" x) + $(rect "$1" width) / 2)) \
        $(($(rect "$1" y) + $(rect "$1" height) / 2 + menu_height)) click 1
}

# What the picture area shows, known by its pixels: the start picture, or the number of an installed frame.
frames=$(dirname "$program")/Pictures
convert $(printf "$frames/%d.bmp " $(seq 0 68)) "$source/assets/start.bmp" -depth 8 +adjoin "rgb:$scratch/known-%d.rgb"
hash_of() { md5sum <"$1" | cut -d' ' -f1; }
for n in $(seq 0 68); do echo "$(hash_of "$scratch/known-$n.rgb") $n"; done >"$scratch/frames"
start=$(hash_of "$scratch/known-69.rgb")
digest= shown=
look() {
    import -window "$window" -crop "$picture_area" +repage -depth 8 "rgb:$scratch/shown.rgb" || fail "cannot capture the window"
    digest=$(hash_of "$scratch/shown.rgb")
    shown=$(awk -v digest="$digest" '$1 == digest { print $2; exit }' "$scratch/frames")
}
shows_start() { look && [ "$digest" = "$start" ]; }
shows() { look && [ "$shown" = "$1" ]; }
shows_a_frame() { look && [ -n "$shown" ]; }
shows_frame_other_than() { shows_a_frame && [ "$shown" != "$1" ]; }

wait_for "the start picture is not shown" shows_start
click Button2
wait_for "Остановка shows no frame" shows_a_frame
stopped=$shown
echo "Button2 shows frame $stopped"
for button in Button1 Button3 Button4 Button5; do
    click Button2
    wait_for "Остановка does not show frame $stopped again" shows "$stopped"
    click "$button"
    wait_for "$button shows no frame" shows_frame_other_than "$stopped"
    first=$shown
    wait_for "$button stays on frame $first" shows_frame_other_than "$first"
    echo "$button plays frame $first, then frame $shown"
done
[ "$(xdotool search --onlyvisible --name '^Kestrum$' | wc -l)" = 1 ] || fail "an error report is open"
echo "The packaged program played every scenario"
