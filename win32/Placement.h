// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowPlacement.h"

#include <windows.h>

// Where the windows open on this screen, by the rule every front end follows.
namespace win32 {

// All monitors together.
app::ScreenArea desktop();
// The work area of the monitor the window is on, or nearest to.
app::ScreenArea workAreaOf(HWND window);

// Moves the window, as it is now sized, centred in `centreIn`, or, where it does not fit its monitor's work
// area, with its top-left corner in that work area.
void placeOnScreen(HWND window, app::ScreenArea centreIn);

// To the rectangle Windows suggests when the window's DPI changes.
void moveTo(HWND window, const RECT& frame);

} // namespace win32
