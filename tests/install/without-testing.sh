#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the project as a distribution builds it, with the tests off and the test frameworks out of reach,
# and checks that the program, its frames and its packages are still there and no test or benchmark is.
# Usage: without-testing.sh CMAKE SOURCE_DIR
set -euo pipefail
cmake=$1 source=$2

build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
"$cmake" -S "$source" -B "$build" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; echo "FAIL: the project does not configure without the test frameworks"; exit 1; }

# A dry run knows a target or fails on it, and builds nothing.
has_target() { "$cmake" --build "$build" --target "$1" -- -n >/dev/null 2>&1; }
for wanted in Kestrum frames package; do
    has_target "$wanted" || { echo "FAIL: no target $wanted without the tests"; exit 1; }
done
for unwanted in playback_tests main_window_test tick_benchmark; do
    ! has_target "$unwanted" || { echo "FAIL: $unwanted is built with the tests off"; exit 1; }
done
echo "PASS: configured with only CMake, a compiler and Qt; the program, frames and packages are there, no test is"
