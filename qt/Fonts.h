// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qt {

// The layouts ask for Windows fonts; where those are missing, fall back to faces that carry Cyrillic, and draw the
// rest of the program (pop-up menus, message boxes) in the same face.
void installFontFallbacks();

} // namespace qt
