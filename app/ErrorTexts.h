// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bitmap/ReadError.h"

#include <filesystem>
#include <string>
#include <system_error>

// Every message the program shows about a failure, in the language of its interface. Each names the file and
// the reason; the error report adds the closing full stop.
namespace app::texts {

// Why the reader refused a picture, as the user reads it.
std::string describe(const bitmap::ReadError& error);
std::string describe(const std::filesystem::path& file, const bitmap::Failure& failure);

std::string unknownError();

// The system's reason for a failed file operation: in Russian where the program knows it, else the system's own.
std::string systemReason(std::error_code error);

} // namespace app::texts
