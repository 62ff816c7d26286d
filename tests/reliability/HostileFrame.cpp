// SPDX-License-Identifier: GPL-3.0-or-later
#include "HostileFrame.h"

#include "BmpBytes.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

// Leaves an ordinary frame n on disk as a side effect. Callers pass the result to writeBytes, and
// arguments are evaluated before the call, so the altered bytes land last.
QByteArray goodBytes(const QtFrameFolder& folder, int n)
{
    folder.writeFrame(n);
    QFile file(folder.framePath(n));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read back " + folder.framePath(n).toStdString());
    return file.readAll();
}

// The file header takes 14 bytes and the size field of the next header 4, so width sits at 18 and
// height at 22. The pixel data stays as it was and no longer matches the header.
QByteArray withDimensions(QByteArray bytes, std::int32_t width, std::int32_t height)
{
    qToLittleEndian(width, bytes.data() + 18);
    qToLittleEndian(height, bytes.data() + 22);
    return bytes;
}

// The single black pixel gives the palette a second colour and breaks the top row into separate
// runs.
QByteArray twoColourRle(int n)
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(QtFrameFolder::frameColour(n));
    image.setPixel(0, 0, qRgb(0, 0, 0));
    return bmp::encode(image, bmpwriter::indexed(8, bmp::coloursOf(image), bmpwriter::Rle8));
}

QByteArray randomBytes()
{
    QByteArray bytes(4096, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator generator(6);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

QByteArray png(int n)
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(QtFrameFolder::frameColour(n));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void check(bool ok, const QString& what)
{
    if (!ok)
        throw std::runtime_error("Cannot make " + what.toStdString());
}

} // namespace

void restoreFrame(const QtFrameFolder& folder, int n)
{
    const QString path = folder.framePath(n);
    // isDir() follows links, so a link to a directory is excluded here: only the link must go, not
    // what it points to.
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        check(QDir(path).removeRecursively(), "room for " + path);
    else
        QFile::remove(path);
    // The path has to be free by now, as writing through a leftover link or pipe would not leave a
    // regular file.
    folder.writeFrame(n);
}

void makeHostile(const QtFrameFolder& folder, int n, Hostile kind)
{
    const QString path = folder.framePath(n);
    restoreFrame(folder, n);
    switch (kind) {
    case Hostile::Missing:
        folder.removeFrame(n);
        break;
    case Hostile::Empty:
        folder.writeBytes(n, {});
        break;
    case Hostile::CutInHeader:
        // 30 bytes are the 14-byte file header and the first 16 of the next one, ending just after
        // the bit count.
        folder.writeBytes(n, goodBytes(folder, n).left(30));
        break;
    case Hostile::PixelsCutShort:
        folder.writeBytes(n, goodBytes(folder, n).chopped(1000));
        break;
    case Hostile::RlePixelsCutShort:
        folder.writeBytes(n, twoColourRle(n).chopped(20));
        break;
    case Hostile::RandomBytes:
        folder.writeBytes(n, randomBytes());
        break;
    case Hostile::Png:
        folder.writeBytes(n, png(n));
        break;
    case Hostile::Huge:
        // 100000 × 100000 is 10,000,000,000 pixels, more than 32 bits can count.
        folder.writeBytes(n, withDimensions(goodBytes(folder, n), 100000, 100000));
        break;
    case Hostile::HugeRle:
        folder.writeBytes(n, withDimensions(twoColourRle(n), 100000, 100000));
        break;
    case Hostile::NegativeWidth:
        // A negative height has a meaning, rows from the top, but a negative width has none.
        folder.writeBytes(n, withDimensions(goodBytes(folder, n), -600, 400));
        break;
    case Hostile::Directory:
        folder.removeFrame(n);
        check(QDir().mkdir(path), path);
        break;
    case Hostile::DevZeroLink:
        folder.removeFrame(n);
        // /dev/zero never ends, so reading it to the end would never finish.
        check(QFile::link(QStringLiteral("/dev/zero"), path), path);
        break;
    case Hostile::NamedPipe:
        folder.removeFrame(n);
        // Opening a pipe for reading normally blocks until something opens it for writing, and
        // nothing here does.
        check(mkfifo(QFile::encodeName(path).constData(), 0600) == 0, path);
        break;
    case Hostile::HalfCopied:
        // A copy still in progress: the same file, rewritten in place and only half there yet.
        folder.writeBytes(n, goodBytes(folder, n).left(360000));
        break;
    }
}
