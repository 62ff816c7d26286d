#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb and checks it as Debian checks its own packages: lintian, pedantic and experimental tags
# included, finds nothing but the tags kept on purpose below; the maintainer is the one configured; and the
# newest entry of the changelog it carries is the package's version.
# Usage: lintian.sh CPACK BUILD_DIR MAINTAINER
set -euo pipefail
cpack=$1 build=$2 maintainer=$3

# Kept on purpose, each for its reason:
kept=(
    # The program finds its pictures beside itself, so both live in a folder of their own under /usr/lib, with a
    # link on the PATH; /usr/share would part them.
    image-file-in-usr-lib
    executable-in-usr-lib
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(echo "$scratch"/*.deb)

lintian --pedantic --display-experimental --fail-on error,warning,info,pedantic,experimental \
    --suppress-tags "$(IFS=,; echo "${kept[*]}")" "$deb" || fail "lintian finds more than the tags kept in $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
    fail "the maintainer is $(dpkg-deb -f "$deb" Maintainer), not $maintainer as configured"

mkdir "$scratch/root"
dpkg-deb -x "$deb" "$scratch/root"
zcat "$scratch/root/usr/share/doc/kestrum/changelog.gz" >"$scratch/changelog"
newest=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$newest" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the changelog's newest entry is $newest, the package is $(dpkg-deb -f "$deb" Version)"
echo "PASS: lintian finds only the tags kept in $(basename "$deb"), whose changelog ends at its version"
