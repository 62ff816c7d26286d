// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace app {

// Pixels 0xAARRGGBB over an opaque background 0x00RRGGBB, as opaque pixels: for a front end whose canvas takes
// no alpha of its own.
void blendOver(std::span<const std::uint32_t> pixels, std::uint32_t background, std::vector<std::uint32_t>& out);

} // namespace app
