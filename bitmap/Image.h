// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace bitmap {

// A decoded picture: rows from the top, each pixel a 32-bit 0xAARRGGBB in native byte order, which is what
// both Qt's 32-bit images and a Windows 32-bit top-down DIB hold. Alpha is 0xFF unless the file has its own.
struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<std::uint32_t> pixels;
};

} // namespace bitmap
