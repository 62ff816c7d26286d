// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/BmpWriter.h"

#include <vector>

#include <QByteArray>
#include <QImage>

// Qt pictures written as Windows bitmaps of any form, through the tests' own byte-by-byte writer.
namespace bmp {

// The picture's colours in the order they first appear: the palette its indexed forms use.
std::vector<std::uint32_t> coloursOf(const QImage& image);

QByteArray encode(const QImage& image, const bmpwriter::Format& format);

} // namespace bmp
