// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The marks on the gauge by the turbine, as shares of its scale. The pressure there follows the
// reservoir's head while water runs, so high water (a seventh more head) takes it only a little above
// normal, but over the cover's limit; a gate shut on running water throws it far higher, over what
// it takes to lift the rotor.
namespace art::pressure {

inline constexpr double normal = 0.5;
inline constexpr double coverLimit = 0.55;
inline constexpr double rotorLift = 0.8;

// How dark the water is drawn at a given reading: 0 plain … 1 darkest.
inline double darkness(double reading)
{
    const double t = (reading - 0.42) / 0.45;
    return t < 0 ? 0 : t > 1 ? 1 : t;
}

} // namespace art::pressure
