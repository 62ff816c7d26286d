/*
 * Checks that bitmap decoding gives back known pixels, from two sides. EveryFormat encodes a whole
 * picture in a given format, decodes it and compares size, pixels and the alpha flag with the
 * picture it began from, so the picture is both input and expectation. ExactColour skips the
 * encoder's pixel conversion: it lays out one pixel's bytes by hand and compares the result with a
 * literal colour, which catches scaling errors that an encoder and decoder could share. Both build
 * their formats from the same mask tables, ordered red, green, blue, alpha, and hold colours as
 * 0xAARRGGBB.
 */
#include "BmpWriter.h"
#include "Samples.h"
#include "common/BitmapReader.h"

#include <string>

#include <gtest/gtest.h>

using bmpwriter::Format;
using bmpwriter::Header;
using bmpwriter::indexed;
using bmpwriter::masked;
using bmpwriter::Picture;
using bmpwriter::topDown;
using bmpwriter::withHeader;

namespace {

struct FormatCase {
    std::string name;
    Format format;
    Picture picture;
};

// GoogleTest prints a failing row through this, so the report shows the row's name instead of a
// dump of the struct.
std::ostream& operator<<(std::ostream& out, const FormatCase& c)
{
    return out << c.name;
}

const std::vector<std::uint32_t> two { 0xFF102030, 0xFFF0E0D0 };
// The 16-bit rows compare pixels exactly, so each colour here must survive 5- and 6-bit channels
// unchanged. 0 and 255 do; 128 would not, as five bits offer only 123 (15) or 132 (16) near it.
const std::vector<std::uint32_t> sixteen = samples::sixteenColours();

// The pattern, with an alpha that changes from pixel to pixel.
Picture translucent(int width, int height)
{
    Picture picture = samples::pattern(width, height, sixteen);
    // Since 37 is odd, the alphas repeat only after 256 pixels, so all 35 pixels of a 7 × 5
    // picture differ: pixel 1 gets 37, pixel 7 gets 259 % 256 = 3. The cast comes before the shift
    // because an alpha of 128 or more would overflow a signed int.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = (picture.pixels[i] & 0xFFFFFF) | static_cast<std::uint32_t>(i * 37 % 256) << 24;
    return picture;
}

const std::array<std::uint32_t, 4> rgb555 { 0x7C00, 0x03E0, 0x001F, 0 };
const std::array<std::uint32_t, 4> rgb565 { 0xF800, 0x07E0, 0x001F, 0 };
// Blue sits in the top byte and the lowest byte belongs to no channel, so a reader that assumes
// the usual byte order instead of using the masks fails.
const std::array<std::uint32_t, 4> bgra { 0x0000FF00, 0x00FF0000, 0xFF000000, 0 };
const std::array<std::uint32_t, 4> argb { 0xFF0000, 0xFF00, 0xFF, 0xFF000000 };
const std::array<std::uint32_t, 4> xrgb { 0xFF0000, 0xFF00, 0xFF, 0 };

class EveryFormat : public testing::TestWithParam<FormatCase> { };

// Each form a writer may choose decodes to exactly the picture written, with odd widths that need row padding.
TEST_P(EveryFormat, DecodesToThePictureWritten)
{
    const FormatCase& c = GetParam();
    common::BitmapReader reader;
    const common::Image& image = reader.decode(bmpwriter::encode(c.picture, c.format), "sample.bmp");
    // The pixels are one flat list, so 7 × 5 and 5 × 7 would both hold 35 entries; the size needs
    // its own check, and a wrong one ends the test here.
    ASSERT_EQ(image.width, c.picture.width);
    ASSERT_EQ(image.height, c.picture.height);
    EXPECT_EQ(image.pixels, c.picture.pixels);
    // An alpha mask counts only when the compression is something other than Rgb; a row pairing
    // Rgb with an alpha mask would expect no alpha.
    EXPECT_EQ(image.hasAlpha, c.format.masks[3] != 0 && c.format.compression != bmpwriter::Rgb);
}

// Rows are stored in multiples of four bytes: thirteen 1-bit pixels fill 2 of 4, seven 8-bit
// pixels 7 of 8, seven 24-bit pixels 21 of 24. The names hold spaces and hyphens, which GoogleTest
// does not accept, hence the pass through testName.
INSTANTIATE_TEST_SUITE_P(BitmapReader, EveryFormat,
    testing::Values(FormatCase { "1-bit", indexed(1, two), samples::pattern(13, 5, two) },
        FormatCase {
            "1-bit with a core header", withHeader(indexed(1, two), Header::Core), samples::pattern(13, 5, two) },
        FormatCase { "4-bit", indexed(4, sixteen), samples::pattern(7, 5, sixteen) },
        FormatCase { "4-bit with a core header", withHeader(indexed(4, sixteen), Header::Core),
            samples::pattern(7, 5, sixteen) },
        FormatCase { "8-bit", indexed(8, sixteen), samples::pattern(7, 5, sixteen) },
        FormatCase { "8-bit top-down", topDown(indexed(8, sixteen)), samples::pattern(7, 5, sixteen) },
        FormatCase { "8-bit with a core header", withHeader(indexed(8, sixteen), Header::Core),
            samples::pattern(7, 5, sixteen) },
        FormatCase {
            "8-bit with a V5 header", withHeader(indexed(8, sixteen), Header::V5), samples::pattern(7, 5, sixteen) },
        FormatCase { "RLE4", indexed(4, sixteen, bmpwriter::Rle4), samples::pattern(9, 5, sixteen) },
        FormatCase { "RLE8", indexed(8, sixteen, bmpwriter::Rle8), samples::pattern(9, 5, sixteen) },
        FormatCase { "16-bit 5-5-5 by default", masked(16, rgb555, bmpwriter::Rgb), samples::pattern(7, 5, sixteen) },
        FormatCase { "16-bit 5-6-5 bit fields", masked(16, rgb565), samples::pattern(7, 5, sixteen) },
        FormatCase { "16-bit 5-6-5 in a V3 header", withHeader(masked(16, rgb565), Header::V3),
            samples::pattern(7, 5, sixteen) },
        FormatCase { "16-bit top-down", topDown(masked(16, rgb565)), samples::pattern(7, 5, sixteen) },
        FormatCase { "24-bit", Format {}, samples::pattern(7, 5, sixteen) },
        FormatCase { "24-bit top-down", topDown(Format {}), samples::pattern(7, 5, sixteen) },
        FormatCase {
            "24-bit with a core header", withHeader(Format {}, Header::Core), samples::pattern(7, 5, sixteen) },
        FormatCase { "24-bit with a V4 header", withHeader(Format {}, Header::V4), samples::pattern(7, 5, sixteen) },
        FormatCase { "32-bit by default", masked(32, xrgb, bmpwriter::Rgb), samples::pattern(7, 5, sixteen) },
        FormatCase { "32-bit bit fields, blue in the high byte", masked(32, bgra), samples::pattern(7, 5, sixteen) },
        FormatCase { "32-bit bit fields in a V2 header", withHeader(masked(32, bgra), Header::V2),
            samples::pattern(7, 5, sixteen) },
        FormatCase { "32-bit alpha bit fields", masked(32, argb, bmpwriter::AlphaBitFields), translucent(7, 5) },
        FormatCase { "32-bit with alpha in a V5 header", withHeader(masked(32, argb), Header::V5), translucent(7, 5) },
        FormatCase {
            "32-bit top-down with alpha", topDown(withHeader(masked(32, argb), Header::V4)), translucent(7, 5) }),
    [](const testing::TestParamInfo<FormatCase>& param) { return samples::testName(param.param.name); });

struct ChannelCase {
    std::string name;
    unsigned bits;
    std::array<std::uint32_t, 4> masks;
    // The pixel as a little-endian number; a 16-bit pixel uses the low half only.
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
    // Four bytes go out, lowest first, whatever the depth. A 16-bit 0x7FFF becomes FF 7F 00 00,
    // where the two zeros serve as the row's padding.
    for (unsigned i = 0; i < 4; ++i)
        pixel.push_back(static_cast<std::uint8_t>(c.stored >> (8 * i)));
    const Format format = masked(c.bits, c.masks, c.masks[3] ? bmpwriter::AlphaBitFields : bmpwriter::BitFields);
    common::BitmapReader reader;
    EXPECT_EQ(reader.decode(bmpwriter::assemble(format, 1, 1, pixel), "pixel.bmp").pixels.at(0), c.shown);
}

// In 555Middle each channel is 16, and 16 × 255 / 31 = 131.6 shows as 132, 0x84. In 1010102 the
// alpha 1 of 3 gives 85 (0x55), red 512 of 1023 gives 128 (0x80), and green 1 of 1023 rounds to 0.
// NoAlphaMaskIsOpaque sets only bits outside its masks, which must not leak into the colour. These
// names go to GoogleTest unchanged, so keep them to letters and digits.
INSTANTIATE_TEST_SUITE_P(BitmapReader, ExactColour,
    testing::Values(ChannelCase { "555White", 16, rgb555, 0x7FFF, 0xFFFFFFFF },
        ChannelCase { "555Middle", 16, rgb555, 0x4210, 0xFF848484 },
        ChannelCase { "555LowestStep", 16, rgb555, 0x0001, 0xFF000008 },
        ChannelCase { "565FullGreen", 16, rgb565, 0x07E0, 0xFF00FF00 },
        ChannelCase { "565GreenOneStep", 16, rgb565, 0x0020, 0xFF000400 },
        ChannelCase { "565GreenHalfway", 16, rgb565, 0x0400, 0xFF008200 },
        ChannelCase { "4444WithAlpha", 16, { 0x0F00, 0x00F0, 0x000F, 0xF000 }, 0x8F84, 0x88FF8844 },
        ChannelCase { "1010102", 32, { 0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000 },
            0x40000000u | 512u << 20 | 1u << 10 | 1023u, 0x558000FF },
        ChannelCase { "NoAlphaMaskIsOpaque", 32, { 0x3FF00000, 0x000FFC00, 0x000003FF, 0 }, 0xC0000000, 0xFF000000 },
        ChannelCase { "MissingChannelIsZero", 16, { 0x7C00, 0, 0x001F, 0 }, 0x7FFF, 0xFFFF00FF }),
    [](const testing::TestParamInfo<ChannelCase>& param) { return param.param.name; });

} // namespace
