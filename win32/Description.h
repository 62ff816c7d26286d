// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowDescription.h"

#include <optional>
#include <string_view>
#include <windows.h>

// The windows' description, bound to the resource script: the controls and menu items it names are found by
// their resource ids, and laid out by it in pixels.
namespace win32 {

// The resource id of the control or menu item of that name; 0 for a name the resource script does not declare.
int resourceId(std::string_view name);

// The control of the window with that resource id, or null.
const app::Control* controlOf(const app::WindowDescription& window, int id);

// What the button or the menu item with that resource id runs.
std::optional<app::Command> commandOf(const app::WindowDescription& window, int id);

// Every control at its rectangle at dpi, then the labels that fit their text fitted to it.
void place(HWND dialog, const app::WindowDescription& window, int dpi);

} // namespace win32
