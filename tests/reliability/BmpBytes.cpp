#include "BmpBytes.h"

#include <cstdint>
#include <functional>
#include <stdexcept>

#include <QList>

namespace bmp {

namespace {

constexpr std::uint32_t Rgb = 0, Rle8 = 1, BitFields = 3;
constexpr int FileHeaderSize = 14, InfoHeaderSize = 40;

struct Encoding {
    std::uint16_t bitsPerPixel;
    std::uint32_t compression;
    QByteArray table; // colour masks or palette, between the header and the pixels
    QByteArray pixels;
    bool topDown = false;
};

void appendLittleEndian(QByteArray& bytes, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

QByteArray assemble(const QImage& image, const Encoding& encoding)
{
    const auto offset = static_cast<std::uint32_t>(FileHeaderSize + InfoHeaderSize + encoding.table.size());
    // Width and height are signed: a negative height means rows from the top down.
    const auto signedField = [](int value) { return static_cast<std::uint32_t>(value); };
    QByteArray bytes("BM");
    appendLittleEndian(bytes, static_cast<std::uint32_t>(offset + encoding.pixels.size()), 4);
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, offset, 4);
    appendLittleEndian(bytes, InfoHeaderSize, 4);
    appendLittleEndian(bytes, signedField(image.width()), 4);
    appendLittleEndian(bytes, signedField(encoding.topDown ? -image.height() : image.height()), 4);
    appendLittleEndian(bytes, 1, 2);
    appendLittleEndian(bytes, encoding.bitsPerPixel, 2);
    appendLittleEndian(bytes, encoding.compression, 4);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(encoding.pixels.size()), 4);
    appendLittleEndian(bytes, 2835, 4); // 72 dpi
    appendLittleEndian(bytes, 2835, 4);
    appendLittleEndian(
        bytes, static_cast<std::uint32_t>(encoding.bitsPerPixel == 8 ? encoding.table.size() / 4 : 0), 4);
    appendLittleEndian(bytes, 0, 4);
    return bytes + encoding.table + encoding.pixels;
}

// Rows in file order, each padded to four bytes; pixel() appends one pixel's bytes.
QByteArray rows(const QImage& image, bool topDown, const std::function<void(QByteArray&, QRgb)>& pixel)
{
    QByteArray bytes;
    for (int i = 0; i < image.height(); ++i) {
        const int y = topDown ? i : image.height() - 1 - i;
        const qsizetype rowStart = bytes.size();
        for (int x = 0; x < image.width(); ++x)
            pixel(bytes, image.pixel(x, y));
        while ((bytes.size() - rowStart) % 4 != 0)
            bytes.append('\0');
    }
    return bytes;
}

QByteArray masks(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    QByteArray table;
    for (std::uint32_t mask : { red, green, blue })
        appendLittleEndian(table, mask, 4);
    return table;
}

QList<QRgb> coloursOf(const QImage& image)
{
    QList<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!colours.contains(image.pixel(x, y)))
                colours.append(image.pixel(x, y));
    if (colours.size() > 256)
        throw std::invalid_argument("An 8-bit bitmap holds at most 256 colours");
    return colours;
}

QByteArray paletteOf(const QList<QRgb>& colours)
{
    QByteArray table;
    for (QRgb colour : colours)
        appendLittleEndian(table, colour & 0xFFFFFF, 4);
    return table;
}

char indexByte(const QList<QRgb>& colours, QRgb colour)
{
    return static_cast<char>(colours.indexOf(colour));
}

} // namespace

QByteArray palette8(const QImage& image)
{
    const QList<QRgb> colours = coloursOf(image);
    const QByteArray pixels
        = rows(image, false, [&](QByteArray& bytes, QRgb colour) { bytes.append(indexByte(colours, colour)); });
    return assemble(image, { 8, Rgb, paletteOf(colours), pixels });
}

QByteArray rle8(const QImage& image)
{
    const QList<QRgb> colours = coloursOf(image);
    QByteArray pixels;
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width();) {
            int run = 1;
            while (x + run < image.width() && run < 255 && image.pixel(x + run, y) == image.pixel(x, y))
                ++run;
            pixels.append(static_cast<char>(run));
            pixels.append(indexByte(colours, image.pixel(x, y)));
            x += run;
        }
        pixels.append("\0\0", 2); // end of line
    }
    pixels.append("\0\1", 2); // end of bitmap
    return assemble(image, { 8, Rle8, paletteOf(colours), pixels });
}

QByteArray rgb565(const QImage& image)
{
    const QByteArray pixels = rows(image, false, [](QByteArray& bytes, QRgb c) {
        const auto value
            = static_cast<std::uint32_t>(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
        appendLittleEndian(bytes, value, 2);
    });
    return assemble(image, { 16, BitFields, masks(0xF800, 0x07E0, 0x001F), pixels });
}

QByteArray bitFields32(const QImage& image)
{
    // Blue in the high byte and red in the low one, so a decoder that ignores the masks shows wrong colours.
    const QByteArray pixels = rows(image, false, [](QByteArray& bytes, QRgb c) {
        appendLittleEndian(bytes,
            static_cast<std::uint32_t>(qRed(c)) << 8 | static_cast<std::uint32_t>(qGreen(c)) << 16
                | static_cast<std::uint32_t>(qBlue(c)) << 24,
            4);
    });
    return assemble(image, { 32, BitFields, masks(0x0000FF00, 0x00FF0000, 0xFF000000), pixels });
}

QByteArray topDown24(const QImage& image)
{
    const QByteArray pixels
        = rows(image, true, [](QByteArray& bytes, QRgb c) { appendLittleEndian(bytes, c & 0xFFFFFF, 3); });
    return assemble(image, { 24, Rgb, {}, pixels, true });
}

} // namespace bmp
