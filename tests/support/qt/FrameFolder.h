// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include <QColor>
#include <QString>
#include <QTemporaryDir>

// A temporary program folder with its own Pictures folder, filled with small frames on demand.
// Each frame n is painted in frameColour(n), so a test can tell from the pixels which frame is on screen.
class FrameFolder {
public:
    FrameFolder();

    std::filesystem::path executableDir() const;
    QString framePath(int n) const;

    // Writes frame n as a 24-bit Windows bitmap of the given size.
    void writeFrame(int n, int width = 600, int height = 400) const;
    void writeFrames(int first, int last) const;
    void writeBytes(int n, const QByteArray& bytes) const;
    void removeFrame(int n) const;

    static QColor frameColour(int n);

private:
    QTemporaryDir dir_;
};
