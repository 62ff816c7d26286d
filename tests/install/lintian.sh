#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb and checks it as Debian checks its own packages: lintian finds no error and no warning, and the
# newest entry of the changelog it carries is the package's version.
# Usage: lintian.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1 build=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(echo "$scratch"/*.deb)

lintian --fail-on error,warning --display-info "$deb" || fail "lintian finds errors or warnings in $(basename "$deb")"

mkdir "$scratch/root"
dpkg-deb -x "$deb" "$scratch/root"
zcat "$scratch/root/usr/share/doc/kestrum/changelog.gz" >"$scratch/changelog"
newest=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$newest" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the changelog's newest entry is $newest, the package is $(dpkg-deb -f "$deb" Version)"
echo "PASS: lintian finds no error and no warning in $(basename "$deb"), whose changelog ends at its version"
