// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

namespace app {

namespace {

// Each axis is settled separately, so a frame too tall for the work area is still centred across
// if its width fits.
int along(int size, int centreStart, int centreLength, int workStart, int workLength)
{
    // The offset may be negative: size 600 over a centre length of 400 starting at 100 gives 0.
    return size > workLength ? workStart : centreStart + (centreLength - size) / 2;
}

} // namespace

ScreenPoint placeWindow(int width, int height, ScreenArea centreIn, ScreenArea workArea)
{
    return { along(width, centreIn.left, centreIn.width, workArea.left, workArea.width),
        along(height, centreIn.top, centreIn.height, workArea.top, workArea.height) };
}

} // namespace app
