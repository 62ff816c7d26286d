// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;

namespace qt {

// Gives the menu titles, and the items of each menu, distinct accelerators among their siblings.
void assignAccelerators(QMenuBar& menuBar);

} // namespace qt
