// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempFolder.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

TempFolder::TempFolder()
{
    std::random_device random;
    // create_directory returns false when the name is already taken, which leads to another random
    // name; other failures throw at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = std::filesystem::temp_directory_path() / ("kestrum-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(path_))
            return;
    }
    throw std::runtime_error("Cannot create a temporary folder in " + std::filesystem::temp_directory_path().string());
}

TempFolder::~TempFolder()
{
    // With an error code, remove_all reports failures instead of throwing, and an exception
    // leaving a destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// An existing file is replaced. Any subfolder in the name must already exist, since opening a
// stream creates no folders.
std::filesystem::path TempFolder::write(const std::filesystem::path& name, std::span<const std::uint8_t> bytes) const
{
    const std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("Cannot write " + file.string());
    return file;
}
