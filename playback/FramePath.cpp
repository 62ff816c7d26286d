// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/FramePath.h"

#include <string>

namespace playback {

// Joins folder and file name; to_string takes n as a number, so 5 gives "5.bmp".
std::filesystem::path FramePath(const std::filesystem::path& executableDir, std::uint8_t n)
{
    return executableDir / "Pictures" / (std::to_string(n) + ".bmp");
}

} // namespace playback
