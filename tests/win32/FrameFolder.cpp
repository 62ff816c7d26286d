/*
 * Keeps numbered test pictures in a temporary folder that lives as long as the object. The
 * constructor makes it under a random name and the destructor deletes it with whatever is inside.
 * Writing and removing both take the file name from framePath, so they agree on where frame n is.
 */
#include "FrameFolder.h"

#include "BmpWriter.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

FrameFolder::FrameFolder()
{
    std::random_device random;
    dir_ = std::filesystem::temp_directory_path() / ("kestrum-frames-" + std::to_string(random()));
    std::filesystem::create_directories(dir_ / "Pictures");
}

FrameFolder::~FrameFolder()
{
    // The error_code overload reports a failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::filesystem::path FrameFolder::framePath(int n) const
{
    return dir_ / "Pictures" / (std::to_string(n) + ".bmp");
}

void FrameFolder::writeFrame(int n, int width, int height) const
{
    const bmpwriter::Picture picture { width, height,
        std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), frameColour(n)) };
    const std::vector<std::uint8_t> bytes = bmpwriter::encode(picture, {});
    std::ofstream out(framePath(n), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("Cannot write " + framePath(n).string());
}

void FrameFolder::writeFrames(int first, int last) const
{
    for (int n = first; n <= last; ++n)
        writeFrame(n);
}

void FrameFolder::removeFrame(int n) const
{
    std::filesystem::remove(framePath(n));
}

std::uint32_t FrameFolder::frameColour(int n)
{
    const auto u = static_cast<std::uint32_t>(n);
    // Frame 9 gives red 27, green 228 and blue 63: 0xFF1BE43F. Up to n = 85 red and green stay
    // within a byte, and red alone tells the frames apart.
    return 0xFF000000 | (3 * u) << 16 | (255 - 3 * u) << 8 | (7 * u) % 256;
}
