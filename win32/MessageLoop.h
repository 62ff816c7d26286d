// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win32/Clock.h"

#include <initializer_list>
#include <windows.h>

namespace win32 {

// Delivers window messages and the clock's ticks until the program is asked to quit; returns its exit code.
// Keyboard messages for the dialogs go through the dialog manager: Tab moves between controls, Enter presses
// the default button.
int runMessageLoop(Clock& clock, std::initializer_list<HWND> dialogs);

// Delivers what is waiting now, and ticks that fall due, for up to `milliseconds`; for tests and benchmarks
// that drive the windows from their own code.
void pumpFor(Clock& clock, std::initializer_list<HWND> dialogs, int milliseconds);

} // namespace win32
