// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/FrameFolder.h"

#include <cstdint>
#include <string>

#include <QFile>

// Must build the same name as FrameFolder::writeBytes, or framePath and removeFrame would miss the
// files written.
std::filesystem::path QtFrameFolder::file(int n) const
{
    return executableDir() / "Pictures" / (std::to_string(n) + ".bmp");
}

QString QtFrameFolder::framePath(int n) const
{
    return QFile::decodeName(QByteArray::fromStdString(file(n).string()));
}

void QtFrameFolder::writeBytes(int n, const QByteArray& bytes) const
{
    // The span only borrows the array's bytes, which stay alive for the whole call.
    frames_.writeBytes(
        n, { reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()) });
}

void QtFrameFolder::removeFrame(int n) const
{
    // Removing a frame that does not exist is no error.
    std::filesystem::remove(file(n));
}
