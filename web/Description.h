// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace web {

// Both windows' description as JSON, from which the page's script builds its controls and menus: the menus'
// captions carry their accelerators, marked with '&' by the rule every front end follows.
std::string describeWindows();

} // namespace web
