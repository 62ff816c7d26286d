// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace bitmap {

// Frames are 600 × 400; an 8K screen is 7680 × 4320. The bounds leave room for any picture a screen can show,
// and stop one bad file from making the program allocate more than a quarter of a gigabyte.
inline constexpr std::int64_t MaxSide = 16384;
inline constexpr std::int64_t MaxPixelBytes = std::int64_t { 256 } << 20;

} // namespace bitmap
