// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The marks on the gauge by the turbine, as shares of its scale. The reading follows the reservoir's
// head over the turbine: standing water reads the whole head, running water a little less, as the
// flow loses some of it on the way. Both sit well inside the green, with a margin
// below the cover's limit, two fifths over the standing reading, that only a flood up to the dam's
// crest, or the surge of a gate shut on running water, closes.
namespace art::pressure {

inline constexpr double greenStart = 0.4;
inline constexpr double running = 0.49;
inline constexpr double standing = 0.5;
inline constexpr double greenEnd = 0.62;
inline constexpr double coverLimit = 0.7;

// How dark the water is drawn at a given reading, in the key's three solid steps, one to each band of
// the dial: plain in the green, half way past it, and as dark as the key's darkest from the cover's limit.
inline double darkness(double reading)
{
    return reading < greenEnd ? 0 : reading < coverLimit ? 0.5 : 1;
}

} // namespace art::pressure
