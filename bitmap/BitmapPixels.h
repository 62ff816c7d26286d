// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bitmap/BitmapLayout.h"
#include "bitmap/Image.h"

#include <span>

namespace bitmap {

// Uncompressed rows of any depth into the image, which already has the layout's size. data holds at least
// layout.pixelBytes bytes; nothing here can fail.
void decodeRows(const Layout& layout, std::span<const std::uint8_t> data, Image& image);

// Run-length data, the stream up to the end of what the file holds. checkRuns throws Defect where the stream
// ends too soon or would draw outside the image; paintRuns draws a stream that passed, into an image of the
// layout's size, leaving black what the stream skips.
void checkRuns(const Layout& layout, std::span<const std::uint8_t> data);
void paintRuns(const Layout& layout, std::span<const std::uint8_t> data, Image& image);

// An n-bit channel value as 8 bits: v × 255 / (2ⁿ − 1), rounded.
std::uint32_t scaleToByte(std::uint32_t value, unsigned bits);

} // namespace bitmap
