#include "ui/BitmapFile.h"

#include <cstdint>
#include <cstdlib>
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

template <class T> T readLittleEndian(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Qt's decoder fills missing rows of an uncompressed bitmap with black instead of failing, so the
// length is checked here. Returns the bytes the header promises, or 0 where it cannot be computed
// from the header alone (compressed data, malformed headers: the decoder judges those).
std::int64_t promisedLength(const QByteArray& bytes)
{
    constexpr qsizetype FileHeader = 14;
    if (bytes.size() < FileHeader + 16 || !bytes.startsWith("BM"))
        return 0;
    const auto pixelOffset = readLittleEndian<std::uint32_t>(bytes, 10);
    const auto infoSize = readLittleEndian<std::uint32_t>(bytes, FileHeader);
    std::int64_t width = 0, height = 0, bitsPerPixel = 0;
    if (infoSize == 12) {
        width = readLittleEndian<std::uint16_t>(bytes, 18);
        height = readLittleEndian<std::uint16_t>(bytes, 20);
        bitsPerPixel = readLittleEndian<std::uint16_t>(bytes, 24);
    } else if (infoSize >= 40 && bytes.size() >= FileHeader + 40) {
        constexpr std::uint32_t Uncompressed = 0, BitFields = 3, AlphaBitFields = 6;
        const auto compression = readLittleEndian<std::uint32_t>(bytes, 30);
        if (compression != Uncompressed && compression != BitFields && compression != AlphaBitFields)
            return 0;
        width = readLittleEndian<std::int32_t>(bytes, 18);
        height = std::abs(std::int64_t { readLittleEndian<std::int32_t>(bytes, 22) });
        bitsPerPixel = readLittleEndian<std::uint16_t>(bytes, 28);
    }
    if (width <= 0 || bitsPerPixel <= 0 || bitsPerPixel > 32)
        return 0;
    const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return std::int64_t { pixelOffset } + rowBytes * height;
}

} // namespace

QImage loadBitmap(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot open file %1: %2").arg(quoted(path), file.errorString()));
    // A directory or a device opens fine but is no picture; a device may never end.
    if (!QFileInfo(file).isFile())
        fail(QStringLiteral("Cannot open file %1: not a regular file").arg(quoted(path)));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Cannot read file %1: %2").arg(quoted(path), file.errorString()));

    const std::int64_t promised = promisedLength(bytes);
    if (promised > bytes.size())
        fail(QStringLiteral("Bitmap %1 is not valid: its pixel data is cut short (%2 of %3 bytes)")
                 .arg(quoted(path))
                 .arg(bytes.size())
                 .arg(promised));

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        fail(QStringLiteral("Bitmap %1 is not valid: %2").arg(quoted(path), reader.errorString()));
    return image;
}

} // namespace gui
