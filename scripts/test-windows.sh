#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, cross-compiles the Windows program and runs its tests under a Wine of their own, on an
# X server of their own, both gone afterwards. Arguments go to ctest, e.g. -R MainWindow.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh program tests windows
cmake --preset windows >/dev/null
cmake --build --preset windows

source tests/support/xsession.sh
source tests/win32/wine-session.sh
# The size of many a laptop's screen, small for the program at 200 %.
start_xvfb 1280x1024
start_wine
ctest --preset windows -j "$(nproc)" "$@"
