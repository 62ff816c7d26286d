#pragma once

#include <filesystem>

namespace win32 {

// The running program's own file, wherever it was started from.
std::filesystem::path executablePath();

} // namespace win32
