// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FrameFolder.h"

#include <map>
#include <string>
#include <tuple>

namespace {

// The window tests write the same frames for every case; encoded once a program, they cost one file write each,
// which keeps the suites quick under the sanitizers too.
const std::vector<std::uint8_t>& plainFrame(int n, int width, int height)
{
    static std::map<std::tuple<int, int, int>, std::vector<std::uint8_t>> encoded;
    auto [at, added] = encoded.try_emplace({ n, width, height });
    if (added)
        at->second = bmpwriter::encode(
            { width, height,
                std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), FrameFolder::frameColour(n)) },
            {});
    return at->second;
}

} // namespace

FrameFolder::FrameFolder()
{
    std::filesystem::create_directory(folder_.path() / "Pictures");
}

void FrameFolder::writeFrame(int n, int width, int height) const
{
    writeBytes(n, plainFrame(n, width, height));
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
