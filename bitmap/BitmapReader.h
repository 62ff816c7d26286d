// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bitmap/Image.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace bitmap {

// Reads Windows bitmaps: the OS/2 core header and the info header with its longer forms; 1, 4 and 8-bit
// palettes; RLE4 and RLE8; 16 and 32 bits with default or given masks, alpha included; 24 bits; rows stored
// from the bottom or the top. Its buffers are kept from one picture to the next, so reading a picture of the
// size before allocates nothing.
class BitmapReader {
public:
    // Throws ReadError, naming the file and why it was refused. On failure image() is unchanged.
    const Image& read(const std::filesystem::path& file);
    // A picture already in memory; `name` stands for it in messages.
    const Image& decode(std::span<const std::uint8_t> bytes, const std::filesystem::path& name);

    const Image& image() const { return image_; }
    // How many bytes the last read took from its file.
    std::uint64_t bytesRead() const { return bytesRead_; }

private:
    template <class Source> const Image& load(Source& source, const std::filesystem::path& name);

    std::vector<std::uint8_t> head_;
    std::vector<std::uint8_t> data_;
    Image image_;
    std::uint64_t bytesRead_ = 0;
};

} // namespace bitmap
