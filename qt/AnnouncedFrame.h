// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

class QWidget;

namespace qt {

// The frame the window manager will give a window that is created but not shown yet, in pixels of the screen.
// Only an X11 window manager tells it in advance; elsewhere, and when it does not answer, the margins are empty and
// the window's client area is what gets placed.
QMargins announcedFrameMargins(QWidget& window);

} // namespace qt
