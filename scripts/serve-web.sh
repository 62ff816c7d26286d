#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser program if need be and serves its folder on this computer, printing the address to open.
# Usage: scripts/serve-web.sh [port] [folder]   (default 8000 and build-web/site; port 0 takes any free one)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}
folder=${2:-build-web/site}
if [ -z "${2:-}" ]; then
    scripts/install-deps.sh program tests >&2
    cmake --preset web >/dev/null
    cmake --build --preset web >&2
fi
command -v node >/dev/null || { echo "Serving the folder needs Node.js: scripts/install-deps.sh tests" >&2; exit 1; }
exec node web/serve.mjs "$folder" "$port"
