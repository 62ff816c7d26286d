// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include <QColor>
#include <QDir>
#include <QFile>

// Locates frame pictures and assets under directories fixed at compile time, reads them, and
// offers stateless measures of their pixels. Loading and opening throw with the path in the
// message, so callers get no null image. Frames are numbered from the bare number, as in 7.bmp.
QString picturesDir()
{
    return QStringLiteral(KESTRUM_PICTURES_DIR);
}

QString framePath(int n)
{
    return QDir(picturesDir()).filePath(QString::number(n) + ".bmp");
}

QImage loadFrame(int n)
{
    QImage image(framePath(n));
    if (image.isNull())
        throw std::runtime_error("Cannot load " + framePath(n).toStdString());
    return image;
}

QString assetPath(const QString& name)
{
    return QDir(QStringLiteral(KESTRUM_ASSETS_DIR)).filePath(name);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open " + path.toStdString());
    return file.readAll();
}

int littleEndian(const QByteArray& bytes, int at, int size)
{
    int value = 0;
    // Going from the last byte down makes the first least significant: 0x36, 0x01 gives 1 * 256 +
    // 54 = 310. The cast keeps bytes above 127 from counting as negative.
    for (int i = size - 1; i >= 0; --i)
        value = value * 256 + static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

double meanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        throw std::invalid_argument("Pictures of different sizes");
    // One shared 32-bit format lets the rows below be read as QRgb, whatever the pictures were
    // stored in.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    long long sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            sum += std::abs(qRed(rowA[x]) - qRed(rowB[x])) + std::abs(qGreen(rowA[x]) - qGreen(rowB[x]))
                + std::abs(qBlue(rowA[x]) - qBlue(rowB[x])) + std::abs(qAlpha(rowA[x]) - qAlpha(rowB[x]));
    }
    return static_cast<double>(sum) / (4.0 * left.width() * left.height());
}

bool nearColour(QRgb pixel, const QColor& colour, int tolerance)
{
    // Alpha is ignored and the bound is strict: at 30, differences of 10, 10 and 9 pass, three of
    // 10 do not.
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
        + std::abs(qBlue(pixel) - colour.blue())
        < tolerance;
}

bool isWater(QRgb pixel)
{
    // The second test rejects white and grey, whose blue is high but matched by red.
    return qBlue(pixel) > 120 && qBlue(pixel) - qRed(pixel) > 50;
}
