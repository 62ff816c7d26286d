// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EveryFormat.h"

#include "support/Samples.h"

namespace samples {

namespace {

using bmpwriter::Format;
using bmpwriter::Header;
using bmpwriter::indexed;
using bmpwriter::masked;
using bmpwriter::Picture;
using bmpwriter::topDown;
using bmpwriter::withHeader;

// The pattern, with an alpha that changes from pixel to pixel.
Picture translucent(int width, int height)
{
    Picture picture = pattern(width, height, sixteenColours());
    // 37 is odd, so the alphas repeat only after 256 pixels: 0, 37, 74 and so on, with pixel 7
    // wrapping to 259 - 256 = 3. The 35 pixels of a 7 × 5 picture all differ in alpha, and the
    // first is fully transparent.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = (picture.pixels[i] & 0xFFFFFF) | static_cast<std::uint32_t>(i * 37 % 256) << 24;
    return picture;
}

// Each case pairs a format with a picture. For indexed formats both come from the same colour
// list, because encoding throws on a colour outside the palette.
std::vector<FormatCase> makeEveryFormat()
{
    // Fully opaque values, as the palette lookup compares alpha along with the colour.
    const std::vector<std::uint32_t> two { 0xFF102030, 0xFFF0E0D0 };
    const std::vector<std::uint32_t>& sixteen = sixteenColours();
    // 13 pixels of one bit fill one byte and part of a second, so both the unused bits and the row
    // padding come into play.
    const Picture twoColours = pattern(13, 5, two);
    // Seven pixels take 7, 14 or 21 bytes at 8, 16 or 24 bits, so each of those rows needs
    // padding.
    const Picture opaque = pattern(7, 5, sixteen);
    // An absolute stretch of all nine pixels would take 9 bytes in RLE8 and 5 in RLE4, both odd
    // and so padded. Seven pixels would take 4 in RLE4 and need none.
    const Picture wider = pattern(9, 5, sixteen);
    // The 4-4-4-4 cases have a picture of their own, as four bits cannot hold the alphas of
    // translucent(): 37 packs to (37 * 15 * 2 + 255) / 510 = 2, which stands for 34.
    return {
        { "1-bit", indexed(1, two), twoColours },
        { "1-bit with a core header", withHeader(indexed(1, two), Header::Core), twoColours },
        { "4-bit", indexed(4, sixteen), opaque },
        { "4-bit with a core header", withHeader(indexed(4, sixteen), Header::Core), opaque },
        { "8-bit", indexed(8, sixteen), opaque },
        { "8-bit top-down", topDown(indexed(8, sixteen)), opaque },
        { "8-bit with a core header", withHeader(indexed(8, sixteen), Header::Core), opaque },
        { "8-bit with a V5 header", withHeader(indexed(8, sixteen), Header::V5), opaque },
        { "RLE4", indexed(4, sixteen, bmpwriter::Rle4), wider },
        { "RLE8", indexed(8, sixteen, bmpwriter::Rle8), wider },
        { "16-bit 5-5-5 by default", masked(16, bmpwriter::Rgb555, bmpwriter::Rgb), opaque },
        { "16-bit 5-6-5 bit fields", masked(16, bmpwriter::Rgb565), opaque },
        { "16-bit 5-6-5 in a V3 header", withHeader(masked(16, bmpwriter::Rgb565), Header::V3), opaque },
        { "16-bit top-down", topDown(masked(16, bmpwriter::Rgb565)), opaque },
        { "16-bit 4-4-4-4 alpha bit fields", masked(16, bmpwriter::Argb4444, bmpwriter::AlphaBitFields),
            fourBitTranslucent(7, 5) },
        // The 56-byte header is the first to hold an alpha mask of its own.
        { "16-bit 4-4-4-4 with alpha in a V3 header", withHeader(masked(16, bmpwriter::Argb4444), Header::V3),
            fourBitTranslucent(7, 5) },
        { "24-bit", Format {}, opaque },
        { "24-bit top-down", topDown(Format {}), opaque },
        { "24-bit with a core header", withHeader(Format {}, Header::Core), opaque },
        { "24-bit with a V4 header", withHeader(Format {}, Header::V4), opaque },
        { "32-bit by default", masked(32, bmpwriter::Xrgb8888, bmpwriter::Rgb), opaque },
        { "32-bit bit fields, blue in the high byte", masked(32, bmpwriter::Bgrx8888), opaque },
        { "32-bit bit fields in a V2 header", withHeader(masked(32, bmpwriter::Bgrx8888), Header::V2), opaque },
        { "32-bit alpha bit fields", masked(32, bmpwriter::Argb8888, bmpwriter::AlphaBitFields), translucent(7, 5) },
        { "32-bit with alpha in a V3 header", withHeader(masked(32, bmpwriter::Argb8888), Header::V3),
            translucent(7, 5) },
        { "32-bit with alpha in a V5 header", withHeader(masked(32, bmpwriter::Argb8888), Header::V5),
            translucent(7, 5) },
        { "32-bit top-down with alpha", topDown(withHeader(masked(32, bmpwriter::Argb8888), Header::V4)),
            translucent(7, 5) },
    };
}

} // namespace

const std::vector<FormatCase>& everyFormat()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference and see the same cases in the same order.
    static const std::vector<FormatCase> cases = makeEveryFormat();
    return cases;
}

} // namespace samples
