// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/BmpWriter.h"

#include <filesystem>
#include <string>
#include <string_view>

// Pictures for the reader's tests, and the texts its messages are expected to hold.
namespace samples {

// width × height, pixel (x, y) = colours[(x + 3y) mod colours.size()]: every colour in every row, rows
// different from each other, so a row stored upside down or a column out of place shows.
bmpwriter::Picture pattern(int width, int height, const std::vector<std::uint32_t>& colours);

// Sixteen opaque colours that 5-5-5 and 5-6-5 pixels hold exactly.
const std::vector<std::uint32_t>& sixteenColours();

// Pixels in 0xAARRGGBB, every channel a multiple of 17, the alpha changing from pixel to pixel: what 4-bit
// channels hold exactly.
bmpwriter::Picture fourBitTranslucent(int width, int height);

// 2 × 1, 16 bits with an alpha mask in a V3 header: a transparent red pixel, then an opaque green one. Drawn over
// a background, the first shows the background and the second itself.
std::vector<std::uint8_t> transparentThenOpaque();

// A table row's description as a test name: letters and digits, the rest as underscores.
std::string testName(std::string_view description);

// The file's name as messages show it, between straight quotes.
std::string shown(const std::filesystem::path& file);

} // namespace samples
