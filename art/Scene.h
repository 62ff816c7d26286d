// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace art {

// Everything that differs between two pictures of the unit. The renderer draws the same machine for
// every value; the storyboard picks the values frame by frame.
struct Scene {
    // The intake gate in the dam lets the reservoir into the conduit: 0 raised, 1 lowered across it.
    double intakeClosed = 0;
    // Water fills the conduit, the turbine and the outflow up to the outlet gate.
    bool conduitFull = true;
    // Reservoir level: 0 normal, 1 high water; and how fast it is rising, 0 … 1 (the red arrow).
    double headLevel = 0;
    double levelRise = 0;
    // Flood water running into the reservoir from upstream, 0 none … 1 full: what makes it rise.
    double inflow = 0;
    // With the intake shut and the cover gone, the conduit drains: 0 full … 1 all its water run off. It
    // sinks down to the water it stands in, the flood in the hall or the pit, or the lower water, and
    // what stood above that runs on out of the hall.
    double conduitDrain = 0;
    // What the gauge by the turbine reads, as a share of its scale; see the marks in Pressure.h.
    double pressure = 0;
    // How visibly the water moves, 0 standing, 1 normal flow: down the conduit, and on through the
    // runner into the outflow.
    double conduitFlow = 1;
    double outflowFlow = 1;
    // Positions of the moving water marks, in marks; only the fractional part shows.
    double conduitPhase = 0;
    double outflowPhase = 0;
    // Rotor and turbine runner, degrees about the shaft, and how fast they turn, as a share of service.
    double rotorAngle = 0;
    double rotorSpeed = 1;
    // Power sent out by the generator, 0 none … 1 full.
    double power = 1;
    // At rest with the conduit full: the unit could start at once, which the sign says.
    bool ready = false;
    // The outlet gate: 0 raised, 1 lowered across the outflow channel.
    double gateClosed = 0;
    // How many of the cover's bolts have snapped.
    int boltsBroken = 0;
    // The seated cover pressed upwards by this many pixels (straining at its last bolts), and bursting
    // at its middle: its halves' inner ends lifted by this many more, as it is about to go.
    double coverLift = 0;
    double coverCrack = 0;
    // Flight of the two cover halves: 0 seated, 1 come to rest on the hall floor.
    double coverOut = 0;
    // Flight of the rotor out of its pit: 0 at home, 1 tumbled out and come to rest on the hall floor.
    double rotorOut = 0;
    // Water jetting out of the pit: 0 none, 1 full.
    double spray = 0;
    // Position of the drops along the jets, in jet cycles; only the fractional part shows.
    double sprayPhase = 0;
    // How full the pit is once the cover is gone, 0 … 1; and the depth of the water standing on the
    // hall floor, pixels, which only the brim-full pit feeds; at the door's sill it spills out.
    double pitWater = 0;
    double hallWater = 0;
    // The door in the right wall, shut until the flood has pushed it open.
    bool doorOpen = false;
    // Position of the waves on the lower water, which flows on whatever the unit does; and how far,
    // pixels, the flood and the spillway's water raise it.
    double tailPhase = 0;
    double tailRise = 0;
    // The reservoir's water over the spillway's crest pouring down it into the lower water: 0 none,
    // 1 the full flood; and the position of its marks, in marks.
    double spillwayFlow = 0;
    double spillwayPhase = 0;
    // How far the spillway's water has run down its shaft and along its tunnel, as a share of the way:
    // it is seen to run down and along, not to fill the whole way at once.
    double spillwayReach = 0;
};

} // namespace art
