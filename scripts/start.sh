#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts Kestrum.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh program
cmake --preset default >/dev/null
# The program and its frames only: the tests and benchmarks are built by scripts/test.sh.
cmake --build --preset default --target Kestrum frames
exec build/Kestrum
