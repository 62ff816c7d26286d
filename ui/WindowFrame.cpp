// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowFrame.h"

#include "ui/AnnouncedFrame.h"

#include <QRect>
#include <QWidget>

namespace gui {

void centreFrameIn(QWidget& window, const QRect& area)
{
    const QMargins screenPixels = announcedFrameMargins(window);
    const qreal ratio = window.devicePixelRatioF();
    const QMargins margins(qRound(screenPixels.left() / ratio), qRound(screenPixels.top() / ratio),
        qRound(screenPixels.right() / ratio), qRound(screenPixels.bottom() / ratio));
    QRect frame = QRect(QPoint(), window.size()).marginsAdded(margins);
    frame.moveCenter(area.center());
    // The client area's place, not the frame's: Qt itself does not know the frame before the window is shown.
    window.setGeometry(frame.marginsRemoved(margins));
}

} // namespace gui
