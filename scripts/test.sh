#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test.
# Usage: scripts/test.sh [preset [ctest arguments]]   (default, ci = warnings as errors, asan = sanitizers)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
shift || true

scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)" "$@"
