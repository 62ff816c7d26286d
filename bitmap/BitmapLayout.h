// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bitmap/ReadError.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// What a Windows bitmap's headers say about its pixels, read and checked before any pixel is touched.
namespace bitmap {

// Headers, bit-field masks and the largest palette fit in this many bytes from the start of the file.
inline constexpr std::size_t HeadBytes = 14 + 124 + 16 + 256 * 4;

// A file that is not a picture this reader can show: why, without the file's name, which the reader adds.
struct Defect {
    Failure failure;
};

[[noreturn]] inline void refuse(Fault fault)
{
    throw Defect { { .fault = fault } };
}

enum class Encoding { Rows, Rle8, Rle4 };

struct Masks {
    std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
};

inline constexpr std::uint32_t OpaqueBlack = 0xFF000000;

struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    unsigned bitsPerPixel = 0;
    Encoding encoding = Encoding::Rows;
    // Used at 16 and 32 bits per pixel.
    Masks masks;
    // Indexed colours as 0xFFRRGGBB; entries the file does not give are black.
    std::array<std::uint32_t, 256> palette {};
    std::uint32_t pixelOffset = 0;
    // Bytes of pixel data to read: exactly what the rows need, or the most a run-length stream can take.
    std::uint64_t pixelBytes = 0;
    std::uint64_t rowBytes = 0;
};

// head: the first bytes of the file, up to HeadBytes of them. Throws Defect.
Layout readLayout(std::span<const std::uint8_t> head);

} // namespace bitmap
