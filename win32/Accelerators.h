// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace win32 {

// Gives the menu titles, and the items of each menu, distinct accelerator letters among their siblings.
void assignAccelerators(HMENU menuBar);

} // namespace win32
