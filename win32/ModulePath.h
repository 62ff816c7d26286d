// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace win32 {

// The running program's own file, wherever it was started from.
std::filesystem::path executablePath();

} // namespace win32
