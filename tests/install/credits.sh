#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The credits are worded once, in cmake/Credits.cmake: the README and AUTHORS say the same, the manual page and the
# Debian copyright file are made with it, no other file keeps a notice of its own, and no file names an e-mail
# address but the packager's default, which is under .invalid and so belongs to no one.
# Usage: credits.sh SOURCE_DIR BUILD_DIR COPYRIGHT AUTHORS
set -euo pipefail
source=$1 build=$2 copyright=$3 authors=$4
cd "$source"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIP: $source is not a git checkout, so which files are sources is not known"
    exit 77
fi

failed=0
fail() { echo "FAIL: $*"; failed=1; }

grep -qF "$copyright" README.md || fail "README.md does not say \"$copyright\""
grep -qF "\"$authors\"" AUTHORS || fail "AUTHORS does not say who \"$authors\" are"
# The manual page writes the sign as groff's \(co.
grep -qF "${copyright//©/\\(co}" "$build/packaging/linux/kestrum.1" || fail "the manual page does not say \"$copyright\""
grep -qF "Copyright: ${copyright#Copyright © }" "$build/packaging/linux/copyright" ||
    fail "the Debian copyright file does not name \"${copyright#Copyright © }\""

own=$(git grep -l -I -e '©' -e '\\(co' -e 'Copyright [12][0-9][0-9][0-9]' -- ':!LICENSE' ':!README.md' ':!cmake/Credits.cmake' \
    ':!packaging/linux/CMakeLists.txt' ':!tests/install/credits.sh' || true)
[ -z "$own" ] || fail "these files keep a copyright notice of their own: $own"

addresses=$(git grep -h -o -I -E '[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+' | grep -v '\.invalid$' || true)
[ -z "$addresses" ] || fail "these addresses are named: $addresses"
exit $failed
