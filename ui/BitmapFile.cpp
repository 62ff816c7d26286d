/*
 * Loads a bitmap in stages: the path is checked, the whole file is read into memory, the header
 * and the extent of the pixel data are examined by hand, and only then does Qt's decoder run over
 * the same bytes. A header that cannot be judged skips the extent check and goes straight to the
 * decoder. Every failure found on the way is thrown through one helper, so a returned image is
 * never null.
 */
#include "ui/BitmapFile.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace gui {

namespace {

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QString quoted(const QString& path)
{
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

// The caller must have checked that the whole value lies within the bytes; the offset need not be
// aligned.
template <class T> T readLittleEndian(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

struct Header {
    std::uint32_t pixelOffset = 0;
    std::uint32_t compression = 0;
    std::int64_t width = 0, height = 0, bitsPerPixel = 0;
};

constexpr std::uint32_t Uncompressed = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6;

// Empty where the header is too malformed to judge: the decoder rejects those.
std::optional<Header> headerOf(const QByteArray& bytes)
{
    // 14 + 16 = 30 bytes cover every field read for a 12-byte info header, the last of which ends
    // at 26. The longer header gets its own size check below.
    constexpr qsizetype FileHeader = 14;
    if (bytes.size() < FileHeader + 16 || !bytes.startsWith("BM"))
        return std::nullopt;
    Header header;
    header.pixelOffset = readLittleEndian<std::uint32_t>(bytes, 10);
    const auto infoSize = readLittleEndian<std::uint32_t>(bytes, FileHeader);
    if (infoSize == 12) {
        header.width = readLittleEndian<std::uint16_t>(bytes, 18);
        header.height = readLittleEndian<std::uint16_t>(bytes, 20);
        header.bitsPerPixel = readLittleEndian<std::uint16_t>(bytes, 24);
    } else if (infoSize >= 40 && bytes.size() >= FileHeader + 40) {
        header.compression = readLittleEndian<std::uint32_t>(bytes, 30);
        header.width = readLittleEndian<std::int32_t>(bytes, 18);
        // A negative height marks rows stored top down. Widening to 64 bits before abs matters, as
        // the lowest 32-bit value has no positive counterpart in 32 bits.
        header.height = std::abs(std::int64_t { readLittleEndian<std::int32_t>(bytes, 22) });
        header.bitsPerPixel = readLittleEndian<std::uint16_t>(bytes, 28);
    }
    // An info size that neither branch accepts leaves the width at 0 and so ends here too.
    if (header.width <= 0 || header.bitsPerPixel <= 0 || header.bitsPerPixel > 32)
        return std::nullopt;
    return header;
}

// Qt's decoder fills missing rows with black instead of failing, so a short file is caught here.
// Uncompressed rows have a fixed length; a run-length stream must reach its end-of-bitmap mark or its last row.
bool pixelDataComplete(const QByteArray& bytes, const Header& header)
{
    if (header.compression == Uncompressed || header.compression == BitFields || header.compression == AlphaBitFields) {
        // Rows are padded to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 =
        // 3 units, 12 bytes.
        const std::int64_t rowBytes = (header.width * header.bitsPerPixel + 31) / 32 * 4;
        return std::int64_t { header.pixelOffset } + rowBytes * header.height <= bytes.size();
    }
    if (header.compression != Rle8 && header.compression != Rle4)
        return true;
    const auto byteAt = [&](std::int64_t i) { return static_cast<std::uint8_t>(bytes[static_cast<qsizetype>(i)]); };
    std::int64_t row = 0;
    for (std::int64_t i = header.pixelOffset; i + 1 < bytes.size() && row < header.height;) {
        const std::uint8_t count = byteAt(i), code = byteAt(i + 1);
        i += 2;
        // A run of count equal pixels takes just the two bytes already passed.
        if (count != 0)
            continue;
        if (code == 0)
            ++row;
        else if (code == 1)
            return true;
        else if (code == 2) {
            // Code 2 moves the position: the first byte after it counts columns, the second rows,
            // and only rows matter here.
            if (i + 1 < bytes.size())
                row += byteAt(i + 1);
            i += 2;
        } else {
            // Literal pixels, padded to an even number of bytes: code 5 takes 5 bytes in Rle8,
            // stored as 6, and 3 bytes in Rle4, stored as 4.
            const std::int64_t runBytes = header.compression == Rle8 ? code : (code + 1) / 2;
            i += (runBytes + 1) / 2 * 2;
        }
    }
    return row >= header.height;
}

} // namespace

QImage loadBitmap(const QString& path)
{
    // Checked before opening: a named pipe would block the opening, a device may never end.
    const QFileInfo info(path);
    // A missing path passes this test, so that the open below fails and supplies the system's own
    // message.
    if (info.exists() && !info.isFile())
        fail(QStringLiteral("Cannot open file %1: not a regular file").arg(quoted(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot open file %1: %2").arg(quoted(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Cannot read file %1: %2").arg(quoted(path), file.errorString()));

    const std::optional<Header> header = headerOf(bytes);
    if (header && !pixelDataComplete(bytes, *header))
        fail(QStringLiteral("Bitmap %1 is not valid: its pixel data is cut short (%2 bytes)")
                 .arg(quoted(path))
                 .arg(bytes.size()));

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
    // Otherwise the reader could pick another decoder from the content.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        fail(QStringLiteral("Bitmap %1 is not valid: %2").arg(quoted(path), reader.errorString()));
    return image;
}

} // namespace gui
