// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/FrameFolder.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QImage>

FrameFolder::FrameFolder()
{
    if (!dir_.isValid() || !QDir(dir_.path()).mkdir("Pictures"))
        throw std::runtime_error("Cannot create a temporary frame folder: " + dir_.errorString().toStdString());
}

std::filesystem::path FrameFolder::executableDir() const
{
    return QFile::encodeName(dir_.path()).toStdString();
}

QString FrameFolder::framePath(int n) const
{
    return dir_.filePath(QStringLiteral("Pictures/%1.bmp").arg(n));
}

void FrameFolder::writeFrame(int n, int width, int height) const
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(frameColour(n));
    if (!image.save(framePath(n), "BMP"))
        throw std::runtime_error("Cannot write " + framePath(n).toStdString());
}

void FrameFolder::writeFrames(int first, int last) const
{
    for (int n = first; n <= last; ++n)
        writeFrame(n);
}

void FrameFolder::writeBytes(int n, const QByteArray& bytes) const
{
    QFile file(framePath(n));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("Cannot write " + framePath(n).toStdString());
}

void FrameFolder::removeFrame(int n) const
{
    QFile::remove(framePath(n));
}

QColor FrameFolder::frameColour(int n)
{
    return QColor::fromRgb(3 * n, 255 - 3 * n, (7 * n) % 256);
}
