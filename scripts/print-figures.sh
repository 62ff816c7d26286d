#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints "name value" lines, several runs of each figure, as one row per figure: min, median and max.
# Usage: print-figures.sh FILE
set -euo pipefail
echo
printf '%-45s %12s %12s %12s\n' figure min median max
sort -k1,1 -s "$1" | awk '
    function flush() { if (n) { printf "%-45s %12s %12s %12s\n", key, v[1], v[int((n + 1) / 2)], v[n] } }
    $1 != key { flush(); key = $1; n = 0 }
    { v[++n] = $2; for (i = n; i > 1 && v[i] + 0 < v[i - 1] + 0; i--) { t = v[i]; v[i] = v[i - 1]; v[i - 1] = t } }
    END { flush() }'
