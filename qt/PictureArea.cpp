// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/PictureArea.h"

#include "app/ReadFrame.h"

#include <cmath>
#include <stdexcept>

#include <QFile>
#include <QPainter>

namespace qt {

PictureArea::PictureArea(QWidget* parent)
    : QWidget(parent)
{
}

void PictureArea::setStartPicture(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("The start picture " + resource.toStdString() + " is missing from the resources");
    const QByteArray bytes = file.readAll();
    app::decodePicture(reader_,
        { reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()) },
        resource.toStdString());
    showDecoded();
}

void PictureArea::load(const std::filesystem::path& file)
{
    app::readFrame(reader_, file);
    showDecoded();
    // Painted now rather than at the window's next update, which Qt may hold back by several milliseconds:
    // the frame reaches the screen on the clock's beat.
    repaint();
}

void PictureArea::showDecoded()
{
    const bitmap::Image& image = reader_.image();
    shown_ = QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height, image.width * 4,
        image.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    setAttribute(Qt::WA_OpaquePaintEvent, !image.hasAlpha);
    resize(shown_.size());
}

void PictureArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // At whole-number scales every picture pixel becomes a crisp square of screen pixels; only between them
    // does the picture need smoothing.
    const qreal ratio = devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != std::floor(ratio));
    painter.drawImage(rect(), shown_);
}

} // namespace qt
