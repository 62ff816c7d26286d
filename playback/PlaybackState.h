// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace playback {

// Which run is in progress.
enum class Mode : std::uint8_t {
    smNone = 0,
    smNormal = 1,
    smCoverEjection = 2,
    smRotorExit = 3,
    smShowAll = 4,
};

// Deliberately 8-bit: LoopStart - 1 wraps to 255 when LoopStart is 0, and the frame
// counter wraps past 255, exactly as the original counters did.
struct PlaybackState {
    // Qualified: the variable bears its type's name.
    playback::Mode Mode = playback::Mode::smNone;
    std::uint8_t Frame = 0;
    std::uint8_t LoopStart = 0;
    std::uint8_t EndFrame = 0;
    std::uint8_t PassCount = 0;

    friend bool operator==(const PlaybackState&, const PlaybackState&) = default;
};

// C++ promotes uint8_t to int; these keep the arithmetic 8-bit.
constexpr std::uint8_t plus1(std::uint8_t v)
{
    return static_cast<std::uint8_t>(v + 1);
}
constexpr std::uint8_t minus1(std::uint8_t v)
{
    return static_cast<std::uint8_t>(v - 1);
}

} // namespace playback
