#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the sets named, every set when none is:
#   program   build and run the program: compiler, CMake, Qt and the faces its Cyrillic texts need
#   package   make its .deb and .tar.gz as well, built with Debian's hardening flags
#   tests     build and run every test and benchmark, and draw the committed pictures again; build the browser
#             program and test it in Chromium
#   windows   cross-compile the Windows program and test it under Wine (with the tests' set)
# Quiet and quick when everything is already there.
# Usage: scripts/install-deps.sh [program|package|tests|windows ...]
set -euo pipefail

declare -A sets
sets[program]="g++ cmake make ninja-build qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core fonts-liberation2"
sets[package]="dpkg-dev file gzip"
sets[tests]="clang-format libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils openbox imagemagick icoutils
    clang libclang-rt-14-dev strace feh desktop-file-utils appstream libxml2-utils lintian perl
    emscripten chromium nodejs"
# 64-bit Wine only, which needs no 32-bit architecture.
sets[windows]="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev googletest wine wine64 fonts-wine
    unzip zopfli"

wanted=("$@")
[ ${#wanted[@]} -gt 0 ] || wanted=(program package tests windows)
packages=()
for set in "${wanted[@]}"; do
    [ -n "${sets[$set]:-}" ] || { echo "No package set \"$set\": choose from ${!sets[*]}" >&2; exit 2; }
    read -r -a more <<<"$(echo ${sets[$set]})"
    packages+=("${more[@]}")
done

# npm comes with Node.js where Node.js is not Debian's own, and Debian's npm would not go beside it.
if [[ " ${packages[*]} " == *" nodejs "* ]] && ! command -v npm >/dev/null; then
    packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
