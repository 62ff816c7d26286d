// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap/BitmapReader.h"
#include "support/BmpWriter.h"
#include "support/EveryFormat.h"
#include "support/Samples.h"

#include <string>

#include <gtest/gtest.h>

using bmpwriter::Rgb555;
using bmpwriter::Rgb565;

namespace {

using samples::FormatCase;

class EveryFormat : public testing::TestWithParam<FormatCase> { };

// Each form a writer may choose decodes to exactly the picture written, with odd widths that need row padding.
TEST_P(EveryFormat, DecodesToThePictureWritten)
{
    const FormatCase& c = GetParam();
    bitmap::BitmapReader reader;
    const bitmap::Image& image = reader.decode(bmpwriter::encode(c.picture, c.format), "sample.bmp");
    // A wrong size stops the test here, so pixels are compared only between pictures of one shape.
    ASSERT_EQ(image.width, c.picture.width);
    ASSERT_EQ(image.height, c.picture.height);
    EXPECT_EQ(image.pixels, c.picture.pixels);
    // An alpha mask alone is not enough: a format with plain Rgb compression must come back
    // without alpha even if its fourth mask is set.
    EXPECT_EQ(image.hasAlpha, c.format.masks[3] != 0 && c.format.compression != bmpwriter::Rgb);
}

INSTANTIATE_TEST_SUITE_P(BitmapReader, EveryFormat, testing::ValuesIn(samples::everyFormat()),
    [](const testing::TestParamInfo<FormatCase>& param) { return samples::testName(param.param.name); });

struct PaletteCase {
    std::string name;
    unsigned bits;
    std::vector<std::uint32_t> palette;
    // Smaller than the palette, so the entries past it are in the file but must not be used.
    std::uint32_t coloursUsed;
    // One stored row as raw bytes, already padded with zeros to a multiple of four where the
    // pixels need less.
    std::vector<std::uint8_t> row;
    std::vector<std::uint32_t> shown;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const PaletteCase& c)
{
    return out << c.name;
}

class ShortPalette : public testing::TestWithParam<PaletteCase> { };

// The header's count of colours used ends the palette even where the file holds more entries before the pixels.
TEST_P(ShortPalette, ShowsIndicesPastTheColoursUsedBlack)
{
    const PaletteCase& c = GetParam();
    bmpwriter::Format format = bmpwriter::indexed(c.bits, c.palette);
    // Set after the format is built from the whole palette, so that the count and the entries
    // disagree.
    format.coloursUsed = c.coloursUsed;
    const std::vector<std::uint8_t> bytes = bmpwriter::assemble(format, static_cast<int>(c.shown.size()), 1, c.row);
    bitmap::BitmapReader reader;
    EXPECT_EQ(reader.decode(bytes, "palette.bmp").pixels, c.shown);
}

// Colours are 0xAARRGGBB and opaque.
constexpr std::uint32_t P0 = 0xFF102030, P1 = 0xFF405060, P2 = 0xFF708090, P3 = 0xFFA0B0C0, Black = 0xFF000000;

// In FourBits the high half of a byte comes first, so 0x01, 0x23 are indices 0 to 3, and with two
// colours used 2 and 3 turn black. In OneBit, 0x40 starts with bits 0 and 1; only index 0 has a
// colour.
INSTANTIATE_TEST_SUITE_P(BitmapReader, ShortPalette,
    testing::Values(PaletteCase { "EightBits", 8, { P0, P1, P2, P3 }, 2, { 0, 1, 2, 3 }, { P0, P1, Black, Black } },
        PaletteCase { "FourBits", 4, { P0, P1, P2, P3 }, 2, { 0x01, 0x23, 0, 0 }, { P0, P1, Black, Black } },
        PaletteCase { "OneBit", 1, { P0, P1 }, 1, { 0x40, 0, 0, 0 }, { P0, Black } }),
    [](const testing::TestParamInfo<PaletteCase>& param) { return param.param.name; });

struct ChannelCase {
    std::string name;
    unsigned bits;
    // Red, green, blue, alpha; a zero mask means the channel is absent.
    bmpwriter::Masks masks;
    std::uint32_t stored;
    std::uint32_t shown;
};

std::ostream& operator<<(std::ostream& out, const ChannelCase& c)
{
    return out << c.name;
}

class ExactColour : public testing::TestWithParam<ChannelCase> { };

// An n-bit channel v becomes round(v × 255 / (2ⁿ − 1)); a shift alone would show 5-bit 31 as 248, not 255.
TEST_P(ExactColour, ScalesEveryChannelToTheFullRange)
{
    const ChannelCase& c = GetParam();
    std::vector<std::uint8_t> pixel;
    // Least significant byte first: 0x7FFF becomes FF 7F 00 00. For a 16-bit pixel the last two
    // bytes are the row's padding to four.
    for (unsigned i = 0; i < 4; ++i)
        pixel.push_back(static_cast<std::uint8_t>(c.stored >> (8 * i)));
    const bmpwriter::Format format
        = bmpwriter::masked(c.bits, c.masks, c.masks[3] ? bmpwriter::AlphaBitFields : bmpwriter::BitFields);
    bitmap::BitmapReader reader;
    EXPECT_EQ(reader.decode(bmpwriter::assemble(format, 1, 1, pixel), "pixel.bmp").pixels.at(0), c.shown);
}

// 555Middle holds 16 in each channel: 16 × 255 / 31 = 131.6, shown as 132 (0x84). 565GreenHalfway
// holds 32 of 63, or 129.5, shown as 130 (0x82). In 1010102, alpha 1 of 3 gives 85 (0x55), red 512
// of 1023 gives 128 (0x80) and green 1 rounds to 0.
INSTANTIATE_TEST_SUITE_P(BitmapReader, ExactColour,
    testing::Values(ChannelCase { "555White", 16, Rgb555, 0x7FFF, 0xFFFFFFFF },
        ChannelCase { "555Middle", 16, Rgb555, 0x4210, 0xFF848484 },
        ChannelCase { "555LowestStep", 16, Rgb555, 0x0001, 0xFF000008 },
        ChannelCase { "565FullGreen", 16, Rgb565, 0x07E0, 0xFF00FF00 },
        ChannelCase { "565GreenOneStep", 16, Rgb565, 0x0020, 0xFF000400 },
        ChannelCase { "565GreenHalfway", 16, Rgb565, 0x0400, 0xFF008200 },
        ChannelCase { "4444WithAlpha", 16, { 0x0F00, 0x00F0, 0x000F, 0xF000 }, 0x8F84, 0x88FF8844 },
        ChannelCase { "1010102", 32, { 0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000 },
            0x40000000u | 512u << 20 | 1u << 10 | 1023u, 0x558000FF },
        ChannelCase { "NoAlphaMaskIsOpaque", 32, { 0x3FF00000, 0x000FFC00, 0x000003FF, 0 }, 0xC0000000, 0xFF000000 },
        ChannelCase { "MissingChannelIsZero", 16, { 0x7C00, 0, 0x001F, 0 }, 0x7FFF, 0xFFFF00FF }),
    [](const testing::TestParamInfo<ChannelCase>& param) { return param.param.name; });

} // namespace
