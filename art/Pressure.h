// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The marks on the gauge by the turbine, as shares of its scale. The pressure there follows the
// reservoir's head while water runs: normal sits in the middle of the green band, and high water
// takes it past the end of the green, through the amber, over the cover's limit. Standing water puts
// the reservoir's whole head on it, over the limit too, after the surge of the gate shut on it.
namespace art::pressure {

inline constexpr double normal = 0.4;
inline constexpr double greenEnd = 0.48;
inline constexpr double coverLimit = 0.55;

// How dark the water is drawn at a given reading: plain in the green, and once the bolts snap as dark
// as the key's "high pressure".
inline double darkness(double reading)
{
    const double t = (reading - greenEnd) / (0.62 - greenEnd);
    return t < 0 ? 0 : t > 1 ? 1 : t;
}

} // namespace art::pressure
