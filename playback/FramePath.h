// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>

namespace playback {

// <executable folder>/Pictures/<n>.bmp, n in decimal without leading zeros.
// The caller hands in the executable's folder; the working directory never plays a part.
std::filesystem::path FramePath(const std::filesystem::path& executableDir, std::uint8_t n);

} // namespace playback
