// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/FrameFolder.h"

#include <filesystem>

#include <QByteArray>
#include <QColor>
#include <QString>

// The toolkit-free FrameFolder as the Qt tests use it: paths as QStrings, bytes as QByteArrays, colours as
// QColors. Frames are written by the same writer, so every front end's tests read the same files.
class QtFrameFolder {
public:
    const std::filesystem::path& executableDir() const { return frames_.executableDir(); }
    QString framePath(int n) const;

    // Writes frame n as a 24-bit Windows bitmap of the given size.
    void writeFrame(int n, int width = 600, int height = 400) const { frames_.writeFrame(n, width, height); }
    void writeFrames(int first, int last) const { frames_.writeFrames(first, last); }
    void writeBytes(int n, const QByteArray& bytes) const;
    void removeFrame(int n) const;

    static QColor frameColour(int n) { return QColor::fromRgba(FrameFolder::frameColour(n)); }

private:
    std::filesystem::path file(int n) const;

    FrameFolder frames_;
};
