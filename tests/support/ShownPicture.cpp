// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownPicture.h"

#include "ui/PictureArea.h"

// findChild searches all descendants; a window without such an area gives a null image too.
QImage shownPicture(const QWidget& mainWindow)
{
    const auto* area = mainWindow.findChild<const PictureArea*>(QStringLiteral("Image1"));
    return area ? area->picture().convertToFormat(QImage::Format_RGB32) : QImage();
}
