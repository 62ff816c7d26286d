#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows test program under the Wine that scripts/test-windows.sh prepares, with the console's line
# ends turned back into plain ones, so that GoogleTest's listing reads as on Linux.
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
    echo "The Windows tests need a Wine and an X server of their own: run them with scripts/test-windows.sh" >&2
    exit 1
fi
# Through a file, not a pipe: Wine's own helper processes inherit the output and outlive the program.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
wine "$@" >"$output" 2>&1
status=$?
# 139 is the Wine loader itself killed by SIGSEGV, before or after the program: now and then it is, under
# load, with the program's own run fine. A program that crashes ends through Wine's exception handling with
# its own code, never this one, so one more run tells Wine's fault from the program's.
if [ $status -eq 139 ]; then
    echo "wine itself crashed (status 139); running the program once more" >&2
    wine "$@" >"$output" 2>&1
    status=$?
fi
tr -d '\r' <"$output"
exit $status
