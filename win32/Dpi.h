// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// The layouts are given in pixels at 96 dpi; each window scales them by its own DPI.
namespace win32 {

constexpr int LayoutDpi = 96;

// The window's DPI: its monitor's where Windows tells per window (Windows 10 1607 on), the system's elsewhere.
int dpiOf(HWND window);

// A dialog lays itself out again when its DPI changes; Windows' own scaling of dialogs would scale it twice.
void takeOverDpiChanges(HWND dialog);

int scaled(int pixels, int dpi);

// A layout rectangle (left, top, width, height) at dpi, in the same form. Its edges are scaled, not its size,
// so controls that share an edge at 96 dpi still share it.
RECT scaled(const RECT& rectangle, int dpi);

} // namespace win32
