#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Kestrum needs to build, test and look at itself.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
    g++ cmake make ninja-build clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool x11-utils openbox imagemagick icoutils
    clang libclang-rt-14-dev strace feh
    fonts-dejavu-core fonts-liberation2
    dpkg-dev file desktop-file-utils appstream libxml2-utils lintian
    # The Windows program: cross-compiled, and tested under 64-bit Wine, which needs no 32-bit architecture.
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev googletest wine wine64 fonts-wine
    gzip perl
)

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
