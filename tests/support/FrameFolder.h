// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/BmpWriter.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <span>

// A temporary program folder with its own Pictures folder, filled with small frames on demand. Each frame n is
// one colour, frameColour(n), so a test can tell from the pixels which frame is shown.
class FrameFolder {
public:
    FrameFolder();

    const std::filesystem::path& executableDir() const { return folder_.path(); }

    // Frame n as a 24-bit Windows bitmap of the given size.
    void writeFrame(int n, int width = 600, int height = 400) const;
    void writeFrames(int first, int last) const;
    // Frame n with these pixels, as a 24-bit Windows bitmap.
    void writeFrame(int n, const bmpwriter::Picture& picture) const;
    // Frame n holding exactly these bytes.
    void writeBytes(int n, std::span<const std::uint8_t> bytes) const;

    // 0xAARRGGBB, opaque.
    static std::uint32_t frameColour(int n);

private:
    TempFolder folder_;
};
