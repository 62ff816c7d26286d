// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bitmap/BitmapReader.h"

#include <cstdint>
#include <filesystem>
#include <span>

// Pictures read as every front end reads them: the reader's refusal comes out as the message the user is shown.
namespace app {

// Throws std::runtime_error whose what() is the refusal in the user's words (texts::describe); the reader keeps
// the picture it had.
const bitmap::Image& readFrame(bitmap::BitmapReader& reader, const std::filesystem::path& file);
// A picture already in memory, such as the start picture; `name` stands for it in the message.
const bitmap::Image& decodePicture(
    bitmap::BitmapReader& reader, std::span<const std::uint8_t> bytes, const std::filesystem::path& name);

} // namespace app
