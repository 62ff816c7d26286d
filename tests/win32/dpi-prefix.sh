#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wine whose screen has DPI pixels per inch (LogPixels), made from the one scripts/test-windows.sh prepares and
# kept beside it, so that tests at several DPIs can run at once.
# Usage: dpi-prefix.sh make DPI | dpi-prefix.sh remove DPI | dpi-prefix.sh run DPI COMMAND [ARGUMENT...]
set -euo pipefail
action=$1 dpi=$2
shift 2
base=${WINEPREFIX:?run it under scripts/test-windows.sh}
export WINEPREFIX=$base-$dpi
case $action in
make)
    rm -rf "$WINEPREFIX"
    # Linked rather than copied, as a Wine takes 700 MB; only the registry is written to in place.
    cp -al "$base" "$WINEPREFIX"
    for hive in system.reg user.reg userdef.reg; do
        rm "$WINEPREFIX/$hive"
        cp "$base/$hive" "$WINEPREFIX/$hive"
    done
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    # Written to disk before the next program of this Wine starts.
    wineserver -w
    ;;
remove)
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    ;;
run)
    export EXPECTED_DPI=$dpi
    exec "$@"
    ;;
*)
    echo "dpi-prefix.sh: no action $action" >&2
    exit 2
    ;;
esac
