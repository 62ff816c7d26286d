/*
 * Finds the window's picture label by object name and copies out its pixmap, or returns a null
 * image.
 */
#include "ShownPicture.h"

#include "ui/Unit1.h"

#include <QLabel>

QImage shownPicture(const TForm1& form)
{
    const auto* area = form.findChild<const QLabel*>(QStringLiteral("Image1"));
    return area ? area->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}
