// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Samples.h"

#include <cctype>

namespace samples {

// Pixels are appended row by row from y = 0. The list of colours must not be empty, as the index
// is taken modulo its size: with 16 colours, pixel (2, 1) takes colours[5].
bmpwriter::Picture pattern(int width, int height, const std::vector<std::uint32_t>& colours)
{
    bmpwriter::Picture picture { width, height, {} };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(colours[static_cast<std::size_t>(x + 3 * y) % colours.size()]);
    return picture;
}

const std::vector<std::uint32_t>& sixteenColours()
{
    // Red and blue from 31 × k / 31 steps (132 is 16 of 31, 66 is 8 of 31), green only 0 or 255, which both 5
    // and 6 bits hold.
    static const std::vector<std::uint32_t> colours {
        0xFF000000,
        0xFFFFFFFF,
        0xFFFF0000,
        0xFF00FF00,
        0xFF0000FF,
        0xFF840000,
        0xFF000042,
        0xFF84FF42,
        0xFFFFFF00,
        0xFF00FFFF,
        0xFFFF00FF,
        0xFF8400FF,
        0xFF42FF84,
        0xFF840084,
        0xFFFF0042,
        0xFF4200FF,
    };
    return colours;
}

bmpwriter::Picture fourBitTranslucent(int width, int height)
{
    // Four-bit steps 0 to 15 spread over 0 to 255, as 17 × 15 = 255. Pixel (1, 0) has steps 1, 3,
    // 7 and 1, which gives 0x11337711.
    const auto channel = [](int steps) { return static_cast<std::uint32_t>(17 * (steps % 16)); };
    bmpwriter::Picture picture { width, height, {} };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(
                channel(x + 5 * y) << 24 | channel(3 * x) << 16 | channel(y + 7) << 8 | channel(x + y));
    return picture;
}

std::vector<std::uint8_t> transparentThenOpaque()
{
    // Every channel here is 0 or 255, so four bits hold both pixels without loss.
    const bmpwriter::Picture picture { 2, 1, { 0x00FF0000, 0xFF00FF00 } };
    return bmpwriter::encode(
        picture, bmpwriter::withHeader(bmpwriter::masked(16, bmpwriter::Argb4444), bmpwriter::Header::V3));
}

std::string testName(std::string_view description)
{
    std::string name;
    // The cast matters because std::isalnum is undefined for negative char values. Each byte is
    // replaced on its own: "5-6-5" becomes "5_6_5", and descriptions that differ only in
    // punctuation get the same name.
    for (char c : description)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

std::string shown(const std::filesystem::path& file)
{
    // make_preferred changes the path in place, so it works on a copy.
    std::filesystem::path native = file;
    const std::u8string text = native.make_preferred().u8string();
    return '"' + std::string(text.begin(), text.end()) + '"';
}

} // namespace samples
