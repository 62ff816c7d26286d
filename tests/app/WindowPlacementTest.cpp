// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    std::string name;
    int width, height;
    app::ScreenArea centreIn, workArea;
    app::ScreenPoint corner;
};

class WindowPlacement : public testing::TestWithParam<PlacementCase> { };

TEST_P(WindowPlacement, CentresWhatFitsAndKeepsTheCornerOfWhatDoesNotOnScreen)
{
    const PlacementCase& c = GetParam();
    const app::ScreenPoint corner = app::placeWindow(c.width, c.height, c.centreIn, c.workArea);
    EXPECT_EQ(corner.x, c.corner.x);
    EXPECT_EQ(corner.y, c.corner.y);
}

constexpr app::ScreenArea Screen { 0, 0, 1280, 1024 };
// A panel 40 pixels high along the top, one 60 pixels wide on the left.
constexpr app::ScreenArea BelowPanel { 0, 40, 1280, 984 };
constexpr app::ScreenArea BesidePanel { 60, 0, 1220, 1024 };

INSTANTIATE_TEST_SUITE_P(WindowPlacement, WindowPlacement,
    testing::Values(PlacementCase { "FitsAndIsCentred", 737, 541, Screen, Screen, { 271, 241 } },
        PlacementCase { "FitsExactly", 1280, 1024, Screen, Screen, { 0, 0 } },
        PlacementCase { "CentredOnTheDesktopWhileItFitsTheWorkArea", 737, 541, Screen, BelowPanel, { 271, 241 } },
        PlacementCase { "TooWideStartsAtTheLeftAndStaysCentredDownwards", 1470, 600, Screen, Screen, { 0, 212 } },
        PlacementCase { "TooTallStartsAtTheTopAndStaysCentredAcross", 800, 1100, Screen, Screen, { 240, 0 } },
        // A 1462 x 990 client area at 200 %, with its frame and menu bar.
        PlacementCase { "TooLargeBothWaysStartsAtTheWorkAreasCorner", 1470, 1045, Screen, Screen, { 0, 0 } },
        PlacementCase { "TooTallForTheWorkAreaBelowAPanel", 1000, 1000, Screen, BelowPanel, { 140, 40 } },
        PlacementCase { "TooWideForTheWorkAreaBesideAPanel", 1240, 700, Screen, BesidePanel, { 60, 162 } },
        // Two screens side by side, the window on the left one's work area.
        PlacementCase { "CentredAcrossTwoScreens", 737, 541, { 0, 0, 2560, 1024 }, Screen, { 911, 241 } },
        PlacementCase {
            "WorkAreaOfASecondScreen", 1470, 1045, { 1280, 0, 1280, 1024 }, { 1280, 0, 1280, 1024 }, { 1280, 0 } }),
    [](const auto& row) { return row.param.name; });

} // namespace
