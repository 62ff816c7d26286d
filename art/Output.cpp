// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Output.h"

#include "art/Emblem.h"
#include "art/Renderer.h"
#include "art/Storyboard.h"

#include <stdexcept>

#include <QDir>
#include <QImageWriter>

namespace art {

namespace {

// mkpath creates missing parent folders as well and succeeds on a folder that already exists, so
// writing to the same place again works.
void makeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("Cannot create the folder " + QDir::toNativeSeparators(folder).toStdString());
}

// RGB888 comes out as a 24-bit bitmap: no palette, no alpha.
void saveBitmap(const QImage& image, const QString& path)
{
    saveImage(image.convertToFormat(QImage::Format_RGB888), path, "bmp");
}

} // namespace

void saveImage(const QImage& image, const QString& path, const char* format)
{
    // The format is passed explicitly, so the encoder doesn't depend on the path's suffix.
    QImageWriter writer(path, format);
    if (!writer.write(image))
        throw std::runtime_error(
            "Cannot write " + QDir::toNativeSeparators(path).toStdString() + ": " + writer.errorString().toStdString());
}

void writeFrames(const QString& folder)
{
    makeFolder(folder);
    const QDir dir(folder);
    // Numbers are not padded, and a failed write throws out of the loop, leaving the frames before
    // it on disk.
    for (int n = 0; n < frameCount; ++n)
        saveBitmap(renderScene(frameScene(n)), dir.filePath(QString::number(n) + ".bmp"));
}

void writeAssets(const QString& folder)
{
    const QDir dir(folder);
    // Has to come before the writes: making "icons" makes the parent folder too, which start.bmp
    // and emblem.png need.
    makeFolder(dir.filePath("icons"));
    saveBitmap(renderScene(startScene()), dir.filePath("start.bmp"));
    saveImage(renderEmblem(128), dir.filePath("emblem.png"), "png");
    for (const int size : iconSizes)
        saveImage(renderEmblem(size), dir.filePath(QString("icons/kestrum-%1.png").arg(size)), "png");
}

} // namespace art
