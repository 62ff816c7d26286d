#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser program and prints its figures in Chromium: min / median / max over the runs.
# Usage: scripts/bench-web.sh [runs]   (default 3, about a minute each)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh program tests
cmake --preset web >/dev/null
cmake --build --preset web
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
node bench/web/bench.mjs "${1:-3}"
