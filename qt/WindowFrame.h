// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRect;
class QWidget;

namespace qt {

// Moves a window that is created but not shown yet so that its whole frame, title bar and borders included, is
// centred in area when it appears, as long as it fits workArea; where it does not fit, the frame's edge is kept
// at the work area's, so the menu and the buttons can be reached. Where the window manager tells the frame's size
// in advance, the window opens in its place and is never moved after; elsewhere its client area is placed.
// The window is created with QWidget::create(): winId() would also turn the widgets of its parent into native
// windows.
void placeFrame(QWidget& window, const QRect& area, const QRect& workArea);

} // namespace qt
