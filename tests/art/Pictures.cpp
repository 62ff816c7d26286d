#include "Pictures.h"

#include <cstdlib>
#include <stdexcept>

#include <QColor>
#include <QDir>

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
    return image.convertToFormat(QImage::Format_RGB32);
}

double meanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        throw std::invalid_argument("Pictures of different sizes");
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(rowA[x]) - qRed(rowB[x])) + std::abs(qGreen(rowA[x]) - qGreen(rowB[x]))
                + std::abs(qBlue(rowA[x]) - qBlue(rowB[x]));
    }
    return static_cast<double>(sum) / (3.0 * a.width() * a.height());
}
