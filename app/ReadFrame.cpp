// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReadFrame.h"

#include "app/ErrorTexts.h"

#include <stdexcept>

namespace app {

namespace {

// Runs a read and rethrows a bitmap::ReadError as a std::runtime_error with the described text,
// while other exceptions pass through unchanged.
template <class Read> const bitmap::Image& inUsersWords(Read read)
{
    try {
        return read();
    } catch (const bitmap::ReadError& error) {
        throw std::runtime_error(texts::describe(error));
    }
}

} // namespace

const bitmap::Image& readFrame(bitmap::BitmapReader& reader, const std::filesystem::path& file)
{
    // Without the explicit return type the lambda would return a copy, and inUsersWords would hand
    // back a reference to a dead temporary.
    return inUsersWords([&]() -> const bitmap::Image& { return reader.read(file); });
}

const bitmap::Image& decodePicture(
    bitmap::BitmapReader& reader, std::span<const std::uint8_t> bytes, const std::filesystem::path& name)
{
    return inUsersWords([&]() -> const bitmap::Image& { return reader.decode(bytes, name); });
}

} // namespace app
