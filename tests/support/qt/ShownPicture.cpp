// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/ShownPicture.h"

#include "qt/PictureArea.h"

// Converting to one fixed format lets tests compare pixels however the area stores them.
QImage shownPicture(const QWidget& mainWindow)
{
    const auto* area = mainWindow.findChild<const qt::PictureArea*>(QStringLiteral("Image1"));
    return area ? area->picture().convertToFormat(QImage::Format_RGB32) : QImage();
}
