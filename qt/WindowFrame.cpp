// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/WindowFrame.h"

#include "app/WindowPlacement.h"
#include "qt/AnnouncedFrame.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

namespace qt {

void placeFrame(QWidget& window, const QRect& area, const QRect& workArea)
{
    const QMargins screenPixels = announcedFrameMargins(window);
    const qreal ratio = window.devicePixelRatioF();
    const QMargins margins(qRound(screenPixels.left() / ratio), qRound(screenPixels.top() / ratio),
        qRound(screenPixels.right() / ratio), qRound(screenPixels.bottom() / ratio));
    const QSize frame = window.size().grownBy(margins);
    const auto screenArea = [](const QRect& r) { return app::ScreenArea { r.x(), r.y(), r.width(), r.height() }; };
    const app::ScreenPoint corner
        = app::placeWindow(frame.width(), frame.height(), screenArea(area), screenArea(workArea));
    // The client area's place, not the frame's: Qt itself does not know the frame before the window is shown.
    window.setGeometry(QRect(QPoint(corner.x, corner.y), frame).marginsRemoved(margins));
}

} // namespace qt
