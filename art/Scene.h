// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace art {

// Everything that differs between two pictures of the unit. The renderer draws the same machine for
// every value; the storyboard picks the values frame by frame.
struct Scene {
    // Gate 1, the intake gate in the dam, lets the reservoir into the conduit.
    bool intakeOpen = true;
    // Water fills the conduit, the turbine and the outflow up to Gate 2.
    bool conduitFull = true;
    // Reservoir level: 0 normal, 1 high water.
    double headLevel = 0;
    // Water pressure in the conduit and under the cover: 0 normal, 1 at its peak (arrows, darker water).
    double pressure = 0;
    // How visibly the water moves, 0 standing, 1 normal flow: down the conduit, and on through the
    // runner into the outflow.
    double conduitFlow = 1;
    double outflowFlow = 1;
    // Positions of the moving water marks, in marks; only the fractional part shows.
    double conduitPhase = 0;
    double outflowPhase = 0;
    // Rotor and turbine runner, degrees about the shaft.
    double rotorAngle = 0;
    // Gate 2: 0 raised, 1 lowered across the outflow channel.
    double gateClosed = 0;
    // The seated cover pressed upwards by this many pixels (trembling under pressure).
    double coverLift = 0;
    // Flight of the two cover halves: 0 seated, 1 come to rest on the hall floor.
    double coverOut = 0;
    // Rotor lifted out of its pit by this many pixels, and leaning by this many degrees.
    double rotorLift = 0;
    double rotorTilt = 0;
    // Water jetting out of the pit: 0 none, 1 full.
    double spray = 0;
    // Position of the drops along the jets, in jet cycles; only the fractional part shows.
    double sprayPhase = 0;
    // Depth of the water standing on the hall floor, pixels; at the door's sill it spills out.
    double hallWater = 0;
};

} // namespace art
