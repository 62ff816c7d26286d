// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap/BitmapPixels.h"

#include <array>
#include <bit>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#endif

namespace bitmap {

namespace {

// Decodes uncompressed rows of each supported depth into 32-bit pixels with alpha in the top byte,
// then red, green and blue. decodeRows picks a decoder by depth and masks, and each decoder hands
// eachRow a function that converts one row, so the stored row order is dealt with in one place. No
// bounds are checked here: the data must hold layout.pixelBytes bytes and the image must already
// have its full number of pixels.
std::uint32_t load16(const std::uint8_t* p)
{
    return p[0] | std::uint32_t { p[1] } << 8;
}

std::uint32_t load32(const std::uint8_t* p)
{
    return load16(p) | load16(p + 2) << 16;
}

// One colour channel of a bit-field pixel, scaled to 8 bits. Channels of up to 8 bits look their value up.
class Channel {
public:
    // A zero mask has 32 trailing zeros, and shifting a 32-bit value by 32 is undefined, so its
    // shift is set to 0. Such a channel has no bits, its table one entry, and it yields 0 for
    // every pixel.
    explicit Channel(std::uint32_t mask)
        : mask_(mask)
        , shift_(mask ? static_cast<unsigned>(std::countr_zero(mask)) : 0)
        , bits_(static_cast<unsigned>(std::popcount(mask)))
    {
        if (bits_ <= 8)
            for (std::uint32_t v = 0; v < (1u << bits_); ++v)
                table_[v] = static_cast<std::uint8_t>(scaleToByte(v, bits_));
    }

    std::uint32_t operator()(std::uint32_t pixel) const
    {
        const std::uint32_t value = (pixel & mask_) >> shift_;
        return bits_ <= 8 ? table_[value] : scaleToByte(value, bits_);
    }

private:
    std::uint32_t mask_;
    unsigned shift_;
    unsigned bits_;
    std::array<std::uint8_t, 256> table_ {};
};

template <class Row> void eachRow(const Layout& layout, std::span<const std::uint8_t> data, Image& image, Row row)
{
    for (int r = 0; r < layout.height; ++r) {
        // Stored row 0 is the bottom of the picture unless topDown is set: with height 400 it goes
        // to y = 399.
        const int y = layout.topDown ? r : layout.height - 1 - r;
        row(data.data() + static_cast<std::uint64_t>(r) * layout.rowBytes,
            image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(layout.width));
    }
}

template <unsigned Bits> void indexed(const Layout& layout, std::span<const std::uint8_t> data, Image& image)
{
    constexpr unsigned mask = (1u << Bits) - 1;
    eachRow(layout, data, image, [&](const std::uint8_t* src, std::uint32_t* dst) {
        for (int x = 0; x < layout.width; ++x) {
            const unsigned bit = static_cast<unsigned>(x) * Bits;
            // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x = 3 starts at
            // bit 12, so it is in byte 1, shifted by 8 - 4 - 4 = 0: the low half.
            dst[x] = layout.palette[(src[bit / 8] >> (8 - Bits - bit % 8)) & mask];
        }
    });
}

#if defined(__x86_64__) || defined(__i386__)
// 24-bit rows are what frames are, and widening them a byte at a time costs five times the file's read. One
// byte shuffle widens four pixels. Each load takes 16 bytes for the 12 it uses, so it stops short of the
// row's end and leaves the last pixels to the plain loop. Returns how many pixels it did.
__attribute__((target("ssse3"))) int widenShuffled(const std::uint8_t* src, std::uint32_t* dst, int width)
{
    // An index of -1 makes the shuffle write a zero byte; the OR with opaque then fills that byte
    // with 0xFF.
    const __m128i shuffle = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(OpaqueBlack));
    int x = 0;
    // Six pixels are 18 bytes, enough for the 16-byte load, while five would be only 15. With
    // width 10 the loop runs at x = 0 and x = 4, then returns 8 and leaves two pixels.
    for (; x + 6 <= width; x += 4, src += 12) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(_mm_shuffle_epi8(bytes, shuffle), opaque));
    }
    return x;
}

int widenFast(const std::uint8_t* src, std::uint32_t* dst, int width)
{
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    // A result of 0 leaves the whole row to the caller's plain loop, so the picture is the same
    // without the instruction.
    return shuffles ? widenShuffled(src, dst, width) : 0;
}
#else
int widenFast(const std::uint8_t*, std::uint32_t*, int)
{
    return 0;
}
#endif

void trueColour24(const Layout& layout, std::span<const std::uint8_t> data, Image& image)
{
    eachRow(layout, data, image, [&](const std::uint8_t* src, std::uint32_t* dst) {
        const int done = widenFast(src, dst, layout.width);
        src += 3 * done;
        for (int x = done; x < layout.width; ++x, src += 3)
            dst[x] = OpaqueBlack | std::uint32_t { src[2] } << 16 | std::uint32_t { src[1] } << 8 | src[0];
    });
}

bool byteChannels(const Masks& masks)
{
    // With these masks the four stored bytes, read low byte first, already form the output pixel,
    // so no channel needs moving or scaling.
    return masks.red == 0xFF0000 && masks.green == 0xFF00 && masks.blue == 0xFF
        && (masks.alpha == 0 || masks.alpha == 0xFF000000);
}

void trueColour32(const Layout& layout, std::span<const std::uint8_t> data, Image& image)
{
    // Without an alpha mask the fourth byte has no meaning and may hold anything; the OR forces it
    // to 0xFF.
    const std::uint32_t opaque = layout.masks.alpha ? 0 : OpaqueBlack;
    eachRow(layout, data, image, [&](const std::uint8_t* src, std::uint32_t* dst) {
        for (int x = 0; x < layout.width; ++x, src += 4)
            dst[x] = load32(src) | opaque;
    });
}

template <unsigned Bytes> void bitFields(const Layout& layout, std::span<const std::uint8_t> data, Image& image)
{
    const Masks& masks = layout.masks;
    const Channel red(masks.red), green(masks.green), blue(masks.blue), alpha(masks.alpha);
    const bool opaque = masks.alpha == 0;
    eachRow(layout, data, image, [&](const std::uint8_t* src, std::uint32_t* dst) {
        for (int x = 0; x < layout.width; ++x, src += Bytes) {
            const std::uint32_t v = Bytes == 2 ? load16(src) : load32(src);
            dst[x] = (opaque ? OpaqueBlack : alpha(v) << 24) | red(v) << 16 | green(v) << 8 | blue(v);
        }
    });
}

} // namespace

std::uint32_t scaleToByte(std::uint32_t value, unsigned bits)
{
    if (bits == 0)
        return 0;
    // Sixty-four bits are needed because a mask may have all 32 bits set. Adding max before
    // dividing by 2 * max rounds to nearest: the 5-bit value 16 gives (8160 + 31) / 62 = 132,
    // where 16 * 255 / 31 is about 131.6.
    const std::uint64_t max = (std::uint64_t { 1 } << bits) - 1;
    // Never exactly half way: 2 × 255 × v is even and (2k + 1) × max is odd.
    return static_cast<std::uint32_t>((value * std::uint64_t { 510 } + max) / (2 * max));
}

void decodeRows(const Layout& layout, std::span<const std::uint8_t> data, Image& image)
{
    image.hasAlpha = layout.bitsPerPixel >= 16 && layout.masks.alpha != 0;
    switch (layout.bitsPerPixel) {
    case 1:
        return indexed<1>(layout, data, image);
    case 4:
        return indexed<4>(layout, data, image);
    case 8:
        return indexed<8>(layout, data, image);
    case 16:
        return bitFields<2>(layout, data, image);
    case 24:
        return trueColour24(layout, data, image);
    default:
        if (byteChannels(layout.masks))
            return trueColour32(layout, data, image);
        return bitFields<4>(layout, data, image);
    }
}

} // namespace bitmap
