// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BmpWriter.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace bmpwriter {

namespace {

// Little-endian: the low byte goes first and bytes beyond count are dropped, so 0x1234 with count
// 2 gives 34 12. The count must not exceed 4.
void append(std::vector<std::uint8_t>& bytes, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The whole 32-bit value must match, alpha included, so picture and palette need the same alpha.
// With duplicate entries the first one wins.
std::size_t indexOf(const Format& format, std::uint32_t colour)
{
    const auto found = std::find(format.palette.begin(), format.palette.end(), colour);
    if (found == format.palette.end())
        throw std::invalid_argument("A pixel's colour is not in the palette");
    return static_cast<std::size_t>(found - format.palette.begin());
}

// The channel's 8 bits packed into its mask, rounded to the nearest value the mask holds.
std::uint32_t pack(std::uint32_t channel, std::uint32_t mask)
{
    // A zero mask has 32 trailing zeros, and shifting a 32-bit value by 32 is undefined.
    if (mask == 0)
        return 0;
    // The mask's bits must be contiguous, as max is taken as the largest value of the field.
    const int shift = std::countr_zero(mask);
    const std::uint64_t max = mask >> shift;
    // Adding half the divisor rounds to nearest. For 132 in 5 bits: (132 * 31 * 2 + 255) / 510 =
    // 8439 / 510 = 16.
    return static_cast<std::uint32_t>((channel * max * 2 + 255) / 510) << shift;
}

std::uint32_t packed(std::uint32_t argb, const Masks& masks)
{
    return pack(argb >> 16 & 0xFF, masks[0]) | pack(argb >> 8 & 0xFF, masks[1]) | pack(argb & 0xFF, masks[2])
        | pack(argb >> 24, masks[3]);
}

// Uncompressed pixels, one padded row after another, from the bottom row up unless the format is
// top-down.
std::vector<std::uint8_t> rows(const Picture& picture, const Format& format)
{
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < picture.height; ++i) {
        const int y = format.topDown ? i : picture.height - 1 - i;
        const std::size_t rowStart = bytes.size();
        unsigned bitsUsed = 0;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t colour = picture.at(x, y);
            if (format.bits <= 8) {
                if (bitsUsed % 8 == 0)
                    bytes.push_back(0);
                // The leftmost pixel takes the highest bits. At 4 bits, indices 3 and 5 shift by 4
                // and by 0 and make 0x35.
                bytes.back() |= static_cast<std::uint8_t>(indexOf(format, colour) << (8 - format.bits - bitsUsed % 8));
                bitsUsed += format.bits;
            } else if (format.bits == 24) {
                // The low three bytes go out as blue, green, red, and alpha is dropped.
                append(bytes, colour, 3);
            } else {
                append(bytes, packed(colour, format.masks), static_cast<int>(format.bits / 8));
            }
        }
        // Rows are padded to a multiple of four bytes, counted from the row's own start: 7 pixels
        // of 24 bits are 21 bytes and become 24.
        while ((bytes.size() - rowStart) % 4 != 0)
            bytes.push_back(0);
    }
    return bytes;
}

// Runs of one colour in encoded mode, stretches of three or more different colours in absolute mode.
std::vector<std::uint8_t> runs(const Picture& picture, const Format& format)
{
    const bool nibbles = format.compression == Rle4;
    std::vector<std::uint8_t> bytes;
    // Compressed rows are stored from the bottom up, and runs never cross from one row into the
    // next.
    for (int y = picture.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> indices;
        for (int x = 0; x < picture.width; ++x)
            indices.push_back(static_cast<std::uint8_t>(indexOf(format, picture.at(x, y))));
        for (std::size_t x = 0; x < indices.size();) {
            // The length has to fit in one byte, hence the limit of 255: a row of 600 equal pixels
            // becomes runs of 255, 255 and 90.
            std::size_t same = 1;
            while (x + same < indices.size() && same < 255 && indices[x + same] == indices[x])
                ++same;
            // Counts pixels that differ from their right neighbour, and the last pixel of the row
            // counts too. For indices 1 2 3 4 4 it stops at 3, leaving both 4s to form a run.
            std::size_t different = 0;
            while (x + different < indices.size() && different < 255
                && (x + different + 1 == indices.size() || indices[x + different + 1] != indices[x + different]))
                ++different;
            // After a zero byte the values 0, 1 and 2 mean end of line, end of bitmap and a move,
            // so an absolute stretch needs at least three pixels. Shorter ones are written as runs
            // of one.
            if (same == 1 && different >= 3) {
                bytes.push_back(0);
                bytes.push_back(static_cast<std::uint8_t>(different));
                const std::size_t start = bytes.size();
                // RLE4 packs two indices to a byte, high half first: 1 2 3 becomes 0x12 0x30.
                for (std::size_t i = 0; i < different; ++i) {
                    if (!nibbles)
                        bytes.push_back(indices[x + i]);
                    else if (i % 2 == 0)
                        bytes.push_back(static_cast<std::uint8_t>(indices[x + i] << 4));
                    else
                        bytes.back() |= indices[x + i];
                }
                // Absolute stretches are padded to an even number of bytes; the count before them
                // does not include the padding.
                if ((bytes.size() - start) % 2 != 0)
                    bytes.push_back(0);
                x += different;
            } else {
                bytes.push_back(static_cast<std::uint8_t>(same));
                // An RLE4 run alternates between the two halves of its byte, so one colour needs
                // its index in both.
                bytes.push_back(static_cast<std::uint8_t>(nibbles ? indices[x] << 4 | indices[x] : indices[x]));
                x += same;
            }
        }
        bytes.push_back(0); // end of line
        bytes.push_back(0);
    }
    bytes.push_back(0); // end of bitmap
    bytes.push_back(1);
    return bytes;
}

} // namespace

// Overwrites bytes already there. The vector does not grow and the position is not checked, so
// both bytes must lie inside it.
void putU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void putU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    putU16(bytes, at, value & 0xFFFF);
    putU16(bytes, at + 2, value >> 16);
}

// The pixel data is not checked against the size or the format, so a caller can build a file whose
// header contradicts its contents.
std::vector<std::uint8_t> assemble(const Format& format, int width, int height, std::span<const std::uint8_t> pixels)
{
    const auto headerSize = static_cast<std::uint32_t>(format.header);
    const bool core = format.header == Header::Core;
    // Only the 40-byte header is followed by separate masks; the longer ones hold them as fields
    // of their own.
    const bool masksAfterHeader
        = format.header == Header::Info && (format.compression == BitFields || format.compression == AlphaBitFields);

    std::vector<std::uint8_t> header;
    append(header, headerSize, 4);
    if (core) {
        // The core header has 16-bit sizes and no sign for top-down rows, so larger values lose
        // their high bits.
        append(header, static_cast<std::uint32_t>(width), 2);
        append(header, static_cast<std::uint32_t>(height), 2);
        append(header, 1, 2);
        append(header, format.bits, 2);
    } else {
        append(header, static_cast<std::uint32_t>(width), 4);
        // A negative height marks rows stored from the top: 5 becomes -5, written as 0xFFFFFFFB.
        append(header, static_cast<std::uint32_t>(format.topDown ? -height : height), 4);
        append(header, 1, 2);
        append(header, format.bits, 2);
        append(header, format.compression, 4);
        append(header, static_cast<std::uint32_t>(pixels.size()), 4);
        append(header, 2835, 4); // 72 dpi
        append(header, 2835, 4);
        append(header, format.coloursUsed.value_or(static_cast<std::uint32_t>(format.palette.size())), 4);
        append(header, 0, 4);
        // Fills what the longer headers have beyond 40 bytes: three masks reach 52, four reach 56,
        // and zeros complete 108 or 124. The 40-byte header skips the loop.
        for (std::size_t i = 0; header.size() < headerSize; ++i)
            append(header, i < 4 ? format.masks[i] : 0, 4);
        header.resize(headerSize);
    }
    if (masksAfterHeader)
        for (int i = 0; i < (format.compression == AlphaBitFields ? 4 : 3); ++i)
            append(header, format.masks[static_cast<std::size_t>(i)], 4);
    // Entries are blue, green, red, with a zero fourth byte outside the core header.
    for (std::uint32_t colour : format.palette)
        append(header, colour & 0xFFFFFF, core ? 3 : 4);
    // The core header has no count of colours: its palette always has one entry for every index.
    if (core && format.bits <= 8)
        for (std::size_t i = format.palette.size(); i < (std::size_t { 1 } << format.bits); ++i)
            append(header, 0, 3);

    // Masks and palette are already in header, so pixels start right after them: with two colours
    // and a 40-byte header, at 14 + 40 + 8 = 62.
    const auto offset = static_cast<std::uint32_t>(14 + header.size());
    std::vector<std::uint8_t> bytes { 'B', 'M' };
    append(bytes, static_cast<std::uint32_t>(offset + pixels.size()), 4);
    append(bytes, 0, 4);
    append(bytes, offset, 4);
    bytes.insert(bytes.end(), header.begin(), header.end());
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

Format indexed(unsigned bits, std::vector<std::uint32_t> palette, std::uint32_t compression)
{
    Format format;
    format.bits = bits;
    format.compression = compression;
    format.palette = std::move(palette);
    return format;
}

// With compression Rgb the 40-byte header carries no masks, so the masks given must be the layout
// a reader assumes by default.
Format masked(unsigned bits, Masks masks, std::uint32_t compression)
{
    Format format;
    format.bits = bits;
    format.compression = compression;
    format.masks = masks;
    return format;
}

Format withHeader(Format format, Header header)
{
    format.header = header;
    return format;
}

Format topDown(Format format)
{
    format.topDown = true;
    return format;
}

std::vector<std::uint8_t> encode(const Picture& picture, const Format& format)
{
    // Only the two RLE forms go through runs(); the others, bit fields included, are stored as
    // plain rows.
    const bool compressed = format.compression == Rle8 || format.compression == Rle4;
    const std::vector<std::uint8_t> pixels = compressed ? runs(picture, format) : rows(picture, format);
    return assemble(format, picture.width, picture.height, pixels);
}

} // namespace bmpwriter
