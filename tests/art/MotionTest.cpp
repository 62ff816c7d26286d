// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Motion.h"

#include "art/Layout.h"
#include "art/Storyboard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QLineF>

#include <gtest/gtest.h>

namespace {

// Every pair of frames shown one after the other, with how many even steps apart they stand.
struct Step {
    int from;
    int to;
    int span;
};

std::vector<Step> everyStepShown()
{
    std::vector<Step> steps { { 8, 1, 1 }, { 1, 9, 1 }, { 33, 27, 1 }, { 1, 34, 1 }, { 8, 35, 2 } };
    for (const auto& [first, last] : { std::pair { 1, 8 }, std::pair { 9, 33 }, std::pair { 34, 68 } })
        for (int n = first; n < last; ++n)
            steps.push_back({ n, n + 1, 1 });
    return steps;
}

struct Moved {
    std::string part;
    art::motion::Pose from;
    art::motion::Pose to;
};

std::vector<Moved> posesBetween(const art::Scene& a, const art::Scene& b)
{
    const auto coverA = art::motion::coverPoses(a);
    const auto coverB = art::motion::coverPoses(b);
    return { { "rotor", art::motion::rotorPose(a), art::motion::rotorPose(b) },
        { "left cover half", coverA[0], coverB[0] }, { "right cover half", coverA[1], coverB[1] } };
}

} // namespace

// A part the eye follows never jumps: between two frames shown one after the other it moves at
// most about half its own length and turns at most an eighth of a turn.
TEST(Motion, NoPartJumpsBetweenFramesShownInTurn)
{
    constexpr double farthest = 34;
    constexpr double mostTurn = 45;
    for (const Step& step : everyStepShown()) {
        SCOPED_TRACE(std::to_string(step.from) + " -> " + std::to_string(step.to));
        for (const Moved& m : posesBetween(art::frameScene(step.from), art::frameScene(step.to))) {
            const double distance = QLineF(m.from.x, m.from.y, m.to.x, m.to.y).length();
            EXPECT_LE(distance, farthest * step.span) << m.part << " jumps " << distance << " px";
            EXPECT_LE(std::abs(m.to.angle - m.from.angle), mostTurn * step.span)
                << m.part << " turns " << m.to.angle - m.from.angle << " degrees";
        }
    }
}

// The frame that stays on screen shows the rotor come to rest: lying flat on something, on the floor
// beside the pit or on what lies there, with its middle over the floor, not over the open pit.
TEST(Motion, RotorEndsRestingOnTheFloorBesideItsPit)
{
    using namespace art::layout;
    const art::Scene last = art::frameScene(art::frameCount - 1);
    QPolygonF corners = art::motion::rotorOutline(last);
    corners.removeLast();
    std::sort(corners.begin(), corners.end(), [](const QPointF& a, const QPointF& b) { return a.y() > b.y(); });
    const double lowest = corners[0].y();
    EXPECT_LE(lowest, floorY) << "the rotor sinks into the floor";
    EXPECT_GE(lowest, floorY - art::motion::coverThickness - 0.5) << "the rotor hangs in the air";
    EXPECT_NEAR(corners[1].y(), lowest, 0.5) << "the rotor balances on a corner";
    const double middle = art::motion::rotorPose(last).x;
    EXPECT_TRUE(middle < pit.left() || middle > pit.right()) << "the rotor's middle is over the open pit";
    EXPECT_EQ(art::frameScene(art::frameCount - 2).rotorOut, last.rotorOut) << "the rotor still moves at the end";
}
