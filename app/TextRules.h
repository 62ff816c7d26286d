// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The rules for texts that every front end shows the same way. Texts are UTF-8.
namespace app {

// The executable's file name cut at its first full stop, every character after the first in lower case:
// ".../DEMO.V2.EXE" gives "Demo". It captions the error reports.
std::string applicationTitle(const std::filesystem::path& executable);

// Appends a full stop when the message's last character has a code above that of the full stop.
std::string withFullStop(std::string_view message);

} // namespace app
