// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace bitmap {

// A picture file opened for reading in pieces, so no more of it is read than the picture needs.
class FrameFile {
public:
    // Throws ReadError when the file is missing, not a regular file (checked before opening, as opening a pipe
    // would block), or cannot be opened.
    explicit FrameFile(const std::filesystem::path& path);

    // Up to count bytes from offset, read into buffer (grown, never shrunk); fewer where the file ends first,
    // and the buffer grows only to what the file holds. Throws when the system fails to read.
    std::span<const std::uint8_t> readAt(std::uint64_t offset, std::size_t count, std::vector<std::uint8_t>& buffer);

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::filesystem::path path_;
    std::uint64_t size_ = 0;
    std::unique_ptr<std::FILE, Close> file_;
};

} // namespace bitmap
