# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the Windows program and its tests under Wine, after tests/support/xsession.sh
# (which gives the scratch folder `work` and removes it on exit): a Wine of their own in that folder, quiet,
# with the fonts the program's layout was drawn for, and no window manager or crash dialog to wait on.
start_wine() {
    export WINEPREFIX=$work/wine WINEDEBUG=-all WINEARCH=win64
    # No offer to install Mono or Gecko, which would wait for a click.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    # One server for every program run from here on, ended with the session.
    mkdir -p "$WINEPREFIX"
    wineserver -p
    trap 'wineserver -k 2>/dev/null || true; kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
    wineboot --init >/dev/null 2>&1
    # Wine does not find the fonts Debian installs for it; without them Tahoma's metrics are wrong.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # Without a window manager, every hide of a managed window freezes the program for about two seconds.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    # A server that ends writes the registry to disk, where tests/win32/dpi-prefix.sh copies it from.
    wineserver -k
    wineserver -w
    wineserver -p
}
