#include "ShownPicture.h"

#include <QLabel>

QImage shownPicture(const QWidget& mainWindow)
{
    const auto* area = mainWindow.findChild<const QLabel*>(QStringLiteral("Image1"));
    return area ? area->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}
