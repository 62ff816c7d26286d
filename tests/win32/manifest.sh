#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the program manifest: well-formed XML that declares the program's own identity and version, asks for
# the themed (version 6) common controls, runs with the rights of the user who starts it, and scales itself per
# monitor (version 2, then version 1, then what Windows 8.1, 7 and Vista read).
# Usage: manifest.sh MANIFEST VERSION
set -euo pipefail
manifest=$1 version=$2

xmllint --noout "$manifest"

v1=urn:schemas-microsoft-com:asm.v1
v3=urn:schemas-microsoft-com:asm.v3
# Windows ignores an element in the wrong namespace, so every step names its namespace.
element() { printf "*[local-name()='%s' and namespace-uri()='%s']" "$1" "$2"; }
failed=0
expect_one() {
    local count
    count=$(xmllint --xpath "count($2)" "$manifest")
    [ "$count" = 1 ] || { echo "FAIL: $1: found $count"; failed=1; }
}

assembly="/$(element assembly $v1)[@manifestVersion='1.0']"
expect_one "program identity with version $version.0" \
    "$assembly/$(element assemblyIdentity $v1)[@type='win32' and @name='Kestrum' and @version='$version.0']"
expect_one "dependency on the version 6 common controls" \
    "$assembly/$(element dependency $v1)/$(element dependentAssembly $v1)/$(element assemblyIdentity $v1)[
        @type='win32' and @name='Microsoft.Windows.Common-Controls' and @version='6.0.0.0'
        and @processorArchitecture='*' and @publicKeyToken='6595b64144ccf1df' and @language='*']"
expect_one "execution level asInvoker" \
    "$assembly/$(element trustInfo $v3)/$(element security $v3)/$(element requestedPrivileges $v3)/$(
        element requestedExecutionLevel $v3)[@level='asInvoker' and @uiAccess='false']"
settings="$assembly/$(element application $v3)/$(element windowsSettings $v3)"
expect_one "per-monitor awareness, version 2 first" \
    "$settings/$(element dpiAwareness http://schemas.microsoft.com/SMI/2016/WindowsSettings)[
        normalize-space(.)='PerMonitorV2, PerMonitor']"
expect_one "per-monitor awareness for Windows 8.1, system awareness before it" \
    "$settings/$(element dpiAware http://schemas.microsoft.com/SMI/2005/WindowsSettings)[normalize-space(.)='true/pm']"
exit $failed
