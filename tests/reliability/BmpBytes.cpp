// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpBytes.h"

#include <algorithm>

namespace bmp {

namespace {

bmpwriter::Picture pictureOf(const QImage& image)
{
    // With one known format, pixel() gives alpha, red, green and blue in a single value, and
    // pictures without alpha come out opaque. The pixels are stored row by row from the top.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bmpwriter::Picture picture { argb.width(), argb.height(), {} };
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            picture.pixels.push_back(argb.pixel(x, y));
    return picture;
}

} // namespace

std::vector<std::uint32_t> coloursOf(const QImage& image)
{
    std::vector<std::uint32_t> colours;
    // Pixels A, B, A, C give the list A, B, C. Colours that differ only in alpha count as
    // different.
    for (std::uint32_t colour : pictureOf(image).pixels)
        if (std::find(colours.begin(), colours.end(), colour) == colours.end())
            colours.push_back(colour);
    return colours;
}

QByteArray encode(const QImage& image, const bmpwriter::Format& format)
{
    const std::vector<std::uint8_t> bytes = bmpwriter::encode(pictureOf(image), format);
    // QByteArray copies the data, so the vector may go out of scope.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

} // namespace bmp
