#include "ui/BitmapFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include <QFile>
#include <QTemporaryDir>

// Each input becomes a frame file and is loaded as a tick loads it. Whatever the bytes, the load either
// gives a picture or throws an error that names the file; anything else (a crash, a hang, a sanitizer
// report, a null picture, a silent message) is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("5.bmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
    file.close();
    try {
        if (gui::loadBitmap(path).isNull())
            std::abort();
    } catch (const std::runtime_error& error) {
        if (!QString::fromUtf8(error.what()).contains(path))
            std::abort();
    }
    return 0;
}
