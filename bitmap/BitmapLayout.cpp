// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap/BitmapLayout.h"

#include "bitmap/BitmapLimits.h"

#include <algorithm>
#include <bit>

namespace bitmap {

namespace {

// Turns the first bytes of a bitmap file into a Layout, or throws a Defect that says why it
// cannot. Control runs through readLayout in a fixed order: signature and header size, then the
// picture's fields, then masks, then palette, and last the byte counts that tell the caller how
// much pixel data to fetch. The order matters, because the byte accessors check no bounds and each
// step relies on the sizes and offsets that earlier steps have proved. The Layout is filled in as
// the checks pass and reaches the caller only when all have.
constexpr std::size_t FileHeaderBytes = 14;
constexpr std::size_t InfoHeaderEnd = FileHeaderBytes + 40;

// Compression codes of the info header. 3 is Huffman and 4 is RLE24 in OS/2 bitmaps of 1 and 24 bits.
enum CompressionCode : std::uint32_t {
    Rgb = 0,
    Rle8 = 1,
    Rle4 = 2,
    BitFields = 3,
    Jpeg = 4,
    Png = 5,
    AlphaBitFields = 6
};

class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> bytes)
        : bytes_(bytes)
    {
    }
    // Values are assembled low byte first, whatever the machine's own order: the bytes 28 00 in
    // hex give 40. Nothing is checked here, so a caller must have compared the offset with size()
    // beforehand.
    std::uint32_t u16(std::size_t at) const { return static_cast<std::uint32_t>(bytes_[at] | bytes_[at + 1] << 8); }
    std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
    std::size_t size() const { return bytes_.size(); }
    std::uint8_t operator[](std::size_t at) const { return bytes_[at]; }

private:
    std::span<const std::uint8_t> bytes_;
};

bool knownHeaderSize(std::uint32_t size)
{
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool validBitCount(unsigned bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

void requireBits(Compression compression, std::uint32_t code, unsigned needed, unsigned bits)
{
    if (bits != needed)
        throw Defect { { .fault = Fault::CompressionNeedsBitCount,
            .compression = compression,
            .compressionCode = code,
            .bits = bits,
            .neededBits = needed } };
}

[[noreturn]] void unsupported(Compression compression, std::uint32_t code)
{
    throw Defect { { .fault = Fault::UnsupportedCompression, .compression = compression, .compressionCode = code } };
}

// Which encoding the compression code asks for, or why it cannot be shown.
Encoding encodingOf(std::uint32_t compression, unsigned bits)
{
    switch (compression) {
    case Rgb:
        return Encoding::Rows;
    case Rle8:
        requireBits(Compression::Rle8, compression, 8, bits);
        return Encoding::Rle8;
    case Rle4:
        requireBits(Compression::Rle4, compression, 4, bits);
        return Encoding::Rle4;
    case BitFields:
        if (bits == 1)
            unsupported(Compression::Huffman, compression);
        [[fallthrough]];
    case AlphaBitFields:
        // Both mask codes end here. Sixteen and 32 bits are the only depths decoded through masks,
        // and such pixels are stored as plain rows, so the result is the same as for Rgb.
        if (bits != 16 && bits != 32)
            throw Defect { { .fault = Fault::MasksNeedBitCount, .bits = bits } };
        return Encoding::Rows;
    case Jpeg:
        unsupported(bits == 24 ? Compression::Rle24 : Compression::Jpeg, compression);
    case Png:
        unsupported(Compression::Png, compression);
    default:
        throw Defect { { .fault = Fault::UnknownCompression, .compressionCode = compression } };
    }
}

Masks defaultMasks(unsigned bits)
{
    if (bits == 16)
        return { 0x7C00, 0x03E0, 0x001F, 0 };
    // Depths below 16 and 24 bits get these masks too, though their decoding does not use them.
    // The zero alpha mask is what marks a picture as opaque.
    return { 0xFF0000, 0xFF00, 0xFF, 0 };
}

void requireContiguous(std::uint32_t mask)
{
    // Shifts the lowest set bit down to bit 0; a contiguous mask is then all ones, and adding one
    // clears every bit of it. 0x7C00 becomes 0x1F, and 0x1F & 0x20 is 0; 0x0500 becomes 5, and 5 &
    // 6 is 4, so it is refused. The added top bit keeps the shift at 31 or less when the mask is
    // zero.
    const std::uint32_t shifted = mask >> std::countr_zero(mask | 0x80000000u);
    if (mask != 0 && (shifted & (shifted + 1)) != 0)
        throw Defect { { .fault = Fault::InvalidMask, .mask = mask } };
}

// The masks, and where the bytes after the headers and masks begin.
std::size_t readMasks(const Bytes& head, std::uint32_t headerSize, std::uint32_t compression, Layout& layout)
{
    std::size_t tableEnd = FileHeaderBytes + headerSize;
    layout.masks = defaultMasks(layout.bitsPerPixel);
    if (compression != BitFields && compression != AlphaBitFields)
        return tableEnd;
    // The bare info header is followed by the masks; the longer headers hold them.
    const std::size_t count = compression == AlphaBitFields ? 4 : 3;
    if (headerSize == 40) {
        tableEnd += 4 * count;
        if (head.size() < tableEnd)
            refuse(Fault::HeaderCutShort);
    }
    Masks& masks = layout.masks;
    // The masks start at byte 54 in both forms, after a bare header or inside a longer one. The
    // size checks already made cover these reads: a 52-byte header ends at byte 66, just past the
    // blue mask.
    masks.red = head.u32(InfoHeaderEnd);
    masks.green = head.u32(InfoHeaderEnd + 4);
    masks.blue = head.u32(InfoHeaderEnd + 8);
    // Only the longer headers, or the four masks after the bare one, hold an alpha mask.
    masks.alpha = headerSize >= 56 || (headerSize == 40 && count == 4) ? head.u32(InfoHeaderEnd + 12) : 0;
    for (std::uint32_t mask : { masks.red, masks.green, masks.blue, masks.alpha })
        requireContiguous(mask);
    return tableEnd;
}

void readPalette(
    const Bytes& head, std::size_t start, std::uint32_t headerSize, std::uint32_t coloursUsed, Layout& layout)
{
    layout.palette.fill(OpaqueBlack);
    if (layout.bitsPerPixel > 8)
        return;
    // The core header's palette holds three bytes an entry, the others four; a short palette leaves black.
    const std::size_t entryBytes = headerSize == 12 ? 3 : 4;
    std::size_t count = std::size_t { 1 } << layout.bitsPerPixel;
    if (headerSize != 12 && coloursUsed != 0)
        count = std::min<std::size_t>(count, coloursUsed);
    // The palette ends at whichever comes first: its stated count, the pixel data or the bytes at
    // hand. With 8 bits, start 54 and pixelOffset 1078, the gap holds 1024 / 4 = 256 entries.
    // Neither subtraction can wrap, since the caller has refused a pixelOffset below start and the
    // head reaches at least that far.
    count = std::min({ count, (layout.pixelOffset - start) / entryBytes, (head.size() - start) / entryBytes });
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = start + i * entryBytes;
        layout.palette[i]
            = OpaqueBlack | std::uint32_t { head[at + 2] } << 16 | std::uint32_t { head[at + 1] } << 8 | head[at];
    }
}

} // namespace

Layout readLayout(std::span<const std::uint8_t> bytes)
{
    const Bytes head(bytes);
    if (head.size() == 0)
        refuse(Fault::EmptyFile);
    if (head.size() < 2 || head[0] != 'B' || head[1] != 'M')
        refuse(Fault::NotBmp);
    // Four bytes past the file header hold the info header's size, which must be read before
    // anything else can be located.
    if (head.size() < FileHeaderBytes + 4)
        refuse(Fault::HeaderCutShort);
    const std::uint32_t headerSize = head.u32(FileHeaderBytes);
    if (!knownHeaderSize(headerSize))
        throw Defect { { .fault = Fault::UnknownHeader, .headerSize = headerSize } };
    if (head.size() < FileHeaderBytes + headerSize)
        refuse(Fault::HeaderCutShort);

    const bool core = headerSize == 12;
    // The core header stores unsigned 16-bit sides, the others signed 32-bit ones. Holding them in
    // 64 bits lets the height -2147483648 be negated below without overflow.
    const std::int64_t width = core ? std::int64_t { head.u16(18) } : std::int64_t { head.i32(18) };
    const std::int64_t height = core ? std::int64_t { head.u16(20) } : std::int64_t { head.i32(22) };
    const unsigned planes = head.u16(core ? 22 : 26);
    const unsigned bits = head.u16(core ? 24 : 28);
    const std::uint32_t compression = core ? Rgb : head.u32(30);

    Layout layout;
    layout.encoding = encodingOf(compression, bits);
    if (planes != 1)
        throw Defect { { .fault = Fault::InvalidPlanes, .planes = planes } };
    if (!validBitCount(bits))
        throw Defect { { .fault = Fault::InvalidBitCount, .bits = bits } };
    if (width <= 0)
        throw Defect { { .fault = Fault::InvalidWidth, .width = width } };
    if (height == 0)
        refuse(Fault::ZeroHeight);
    layout.topDown = height < 0;
    if (layout.topDown && layout.encoding != Encoding::Rows)
        refuse(Fault::CompressedTopDown);
    const std::int64_t rows = layout.topDown ? -height : height;
    // The sides are tested first, so the product is formed only from values up to 16384 and cannot
    // overflow. Four bytes a pixel is the size of the decoded image, not of the file's data.
    if (width > MaxSide || rows > MaxSide || width * rows * 4 > MaxPixelBytes)
        throw Defect { { .fault = Fault::TooLarge, .width = width, .height = rows } };
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(rows);
    layout.bitsPerPixel = bits;

    const std::size_t tableEnd = readMasks(head, headerSize, compression, layout);
    layout.pixelOffset = head.u32(10);
    if (layout.pixelOffset < tableEnd)
        refuse(Fault::DataInsideHeader);
    readPalette(head, tableEnd, headerSize, core ? 0 : head.u32(46), layout);

    const auto w = static_cast<std::uint64_t>(width), h = static_cast<std::uint64_t>(rows);
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32
    // * 4 gives 16 bytes. Two such rows need 16 + 15 = 31 bytes, the last one unpadded.
    layout.rowBytes = (w * bits + 31) / 32 * 4;
    if (layout.encoding == Encoding::Rows)
        // The last row's padding may be missing; nothing is read from it.
        layout.pixelBytes = layout.rowBytes * (h - 1) + (w * bits + 7) / 8;
    else
        // At worst every pixel of a row, padding included, is a run of its own, every row ends with its mark, and
        // the end mark follows.
        layout.pixelBytes = 2 * (layout.rowBytes * 8 / bits) * h + 2 * h + 2;
    return layout;
}

} // namespace bitmap
