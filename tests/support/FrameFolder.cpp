// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FrameFolder.h"

#include <string>

FrameFolder::FrameFolder()
{
    std::filesystem::create_directory(folder_.path() / "Pictures");
}

void FrameFolder::writeFrame(int n, int width, int height) const
{
    writeFrame(
        n, { width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), frameColour(n)) });
}

void FrameFolder::writeFrame(int n, const bmpwriter::Picture& picture) const
{
    writeBytes(n, bmpwriter::encode(picture, {}));
}

void FrameFolder::writeBytes(int n, std::span<const std::uint8_t> bytes) const
{
    folder_.write(std::filesystem::path("Pictures") / (std::to_string(n) + ".bmp"), bytes);
}

void FrameFolder::writeFrames(int first, int last) const
{
    for (int n = first; n <= last; ++n)
        writeFrame(n);
}

std::uint32_t FrameFolder::frameColour(int n)
{
    const auto u = static_cast<std::uint32_t>(n);
    return 0xFF000000 | (3 * u) << 16 | (255 - 3 * u) << 8 | (7 * u) % 256;
}
