// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Writes Windows bitmaps in every form the frame reader takes, byte by byte, so that tests can say exactly
// what a file holds.
namespace bmpwriter {

// Rows from the top, pixels 0xAARRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

enum class Header : std::uint32_t { Core = 12, Info = 40, V2 = 52, V3 = 56, V4 = 108, V5 = 124 };
enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

using Masks = std::array<std::uint32_t, 4>;
inline constexpr Masks Rgb555 { 0x7C00, 0x03E0, 0x001F, 0 };
inline constexpr Masks Rgb565 { 0xF800, 0x07E0, 0x001F, 0 };
inline constexpr Masks Argb4444 { 0x0F00, 0x00F0, 0x000F, 0xF000 };
inline constexpr Masks Xrgb8888 { 0xFF0000, 0xFF00, 0xFF, 0 };
inline constexpr Masks Argb8888 { 0xFF0000, 0xFF00, 0xFF, 0xFF000000 };
// Blue in the high byte and red in the low one, so that a reader ignoring the masks shows wrong colours.
inline constexpr Masks Bgrx8888 { 0x0000FF00, 0x00FF0000, 0xFF000000, 0 };

struct Format {
    Header header = Header::Info;
    unsigned bits = 24;
    std::uint32_t compression = Rgb;
    // Red, green, blue, alpha: how 16 and 32-bit pixels are packed, and what the longer headers carry.
    Masks masks = Xrgb8888;
    bool topDown = false;
    // Indexed formats: the colours written; a pixel is stored as the index of its colour.
    std::vector<std::uint32_t> palette;
    // The header's count of colours used; by default the palette's size.
    std::optional<std::uint32_t> coloursUsed;
};

// Forms to start from, and changes to them.
Format indexed(unsigned bits, std::vector<std::uint32_t> palette, std::uint32_t compression = Rgb);
Format masked(unsigned bits, Masks masks, std::uint32_t compression = BitFields);
Format withHeader(Format format, Header header);
Format topDown(Format format);

std::vector<std::uint8_t> encode(const Picture& picture, const Format& format);

// A file around pixel data given as it is, for streams and defects written by hand.
std::vector<std::uint8_t> assemble(const Format& format, int width, int height, std::span<const std::uint8_t> pixels);

void putU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);
void putU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);

} // namespace bmpwriter
