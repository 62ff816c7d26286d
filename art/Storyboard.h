// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FrameNumbers.h"
#include "art/Scene.h"

namespace art {

// Pictures 0.bmp … 68.bmp, as the program numbers them.
inline constexpr int frameCount = app::frames::Count;

// The state of the unit shown in frame n; throws std::out_of_range outside 0 … frameCount − 1.
//   0        the stopped unit: both gates shut, conduit and turbine drained, rotor idle
//   1 … 8    normal operation; 8 → 1 is one more even step
//   9 … 33   high water: the reservoir rises, the pressure passes the cover's limit, its bolts snap, the
//            cover goes, water floods the hall and runs away through the open outlet; 27 … 33 repeat
//   34 … 68  standing water: the outlet gate shuts on the running water, the surge knocks the cover out,
//            and the trapped water lifts the rotor out of its pit, to topple onto the hall floor beside it
// Every run's first frame is one even step on from the frame shown before it.
Scene frameScene(int n);

// The built-in start picture: the unit at rest and ready, the intake open on a full conduit and the
// outlet shut.
Scene startScene();

} // namespace art
