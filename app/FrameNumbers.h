// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The frame pictures, Pictures/0.bmp … Pictures/68.bmp, and what each run plays of them. The one place these
// numbers are written: the art that draws the pictures and the build that lists them read them from here.
namespace app::frames {

inline constexpr std::uint8_t Stopped = 0; // the unit at rest, shown by Stop
inline constexpr std::uint8_t Ready = 1; // shown the moment a run starts, before its first tick

inline constexpr std::uint8_t NormalFirst = 1;
inline constexpr std::uint8_t NormalLast = 8; // followed by NormalFirst again, seamlessly

inline constexpr std::uint8_t HighWaterFirst = 9;
inline constexpr std::uint8_t HighWaterRepeatFirst = 27; // the flooded hall repeats from here
inline constexpr std::uint8_t HighWaterLast = 33; // followed by HighWaterRepeatFirst, seamlessly

inline constexpr std::uint8_t StandingWaterFirst = 34;
inline constexpr std::uint8_t StandingWaterLast = 68; // the run ends on it

inline constexpr std::uint8_t Last = StandingWaterLast;
inline constexpr int Count = Last + 1;

} // namespace app::frames
