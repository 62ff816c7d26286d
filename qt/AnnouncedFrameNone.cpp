// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/AnnouncedFrame.h"

namespace qt {

// Built without X11: no window system here says a frame's size before the window is shown.
QMargins announcedFrameMargins(QWidget&)
{
    return {};
}

} // namespace qt
