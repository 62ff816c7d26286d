// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a window opens, as plain arithmetic in screen pixels, the same for every front end.
namespace app {

struct ScreenArea {
    int left, top, width, height;
};

struct ScreenPoint {
    int x, y;
};

// The top-left corner for a window frame of width x height: centred in `centreIn`, as long as the frame fits the
// work area; in a direction where it does not fit, its edge at the work area's, so that the menu and the first
// buttons stay on screen and the rest can still be dragged into view.
ScreenPoint placeWindow(int width, int height, ScreenArea centreIn, ScreenArea workArea);

} // namespace app
