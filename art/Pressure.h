// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The marks on the gauge by the turbine, as shares of its scale. The pressure there follows the
// reservoir's head while water runs. The cover is old and its limit lies only a little above the normal
// reading, so the modest rise of high water is enough to pass it: the needle moves a short way, from
// near the end of the green just into the red. Standing water puts the reservoir's whole head on it,
// over the limit too, after the surge of the gate shut on it.
namespace art::pressure {

inline constexpr double normal = 0.45;
inline constexpr double greenEnd = 0.5;
inline constexpr double coverLimit = 0.55;
// Behind the shut intake the reservoir's head is held back: the gauge reads only the water standing
// in the conduit above its tap, this much with the conduit full.
inline constexpr double heldColumn = 0.33;

// How dark the water is drawn at a given reading: plain in the green, and once the bolts snap as dark
// as the key's "high pressure".
inline double darkness(double reading)
{
    const double t = (reading - greenEnd) / (coverLimit + 0.03 - greenEnd);
    return t < 0 ? 0 : t > 1 ? 1 : t;
}

} // namespace art::pressure
