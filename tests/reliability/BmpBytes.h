#pragma once

#include <QByteArray>
#include <QImage>

// Windows bitmap encodings that Qt cannot write itself, built byte by byte from an RGB picture.
// palette8 and rle8 take pictures of at most 256 colours.
namespace bmp {

QByteArray palette8(const QImage& image);
QByteArray rle8(const QImage& image);
QByteArray rgb565(const QImage& image);
QByteArray bitFields32(const QImage& image);
QByteArray topDown24(const QImage& image);

} // namespace bmp
