// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Palette.h"
#include "art/Pressure.h"
#include "art/Renderer.h"
#include "art/Storyboard.h"
#include "support/CaseName.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QPainterPathStroker>

#include <gtest/gtest.h>

namespace {

using namespace art::layout;

struct MarksCase {
    std::string name;
    QRect area;
    int first;
    int last;
    bool moving;
};

void PrintTo(const MarksCase& row, std::ostream* out)
{
    *out << row.name;
}

class FlowMarks : public testing::TestWithParam<MarksCase> { };

bool showsMarks(const QImage& frame, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (nearColour(frame.pixel(x, y), art::palette::waterMark, 40))
                return true;
    return false;
}

// Inside the outflow channel between the turbine and Gate 2, and inside the conduit low in the hill.
constexpr QRect outflow { 352, static_cast<int>(channelY) - 7, 68, 14 };
constexpr QRect conduit { 196, 288, 16, 16 };

} // namespace

// The light marks show water on the move: where the runner stands or a shut gate holds the water,
// they are gone.
TEST_P(FlowMarks, ShowOnlyWhereTheWaterMoves)
{
    const MarksCase c = GetParam();
    for (int n = c.first; n <= c.last; ++n)
        EXPECT_EQ(showsMarks(loadFrame(n), c.area), c.moving) << "frame " << n;
}

INSTANTIATE_TEST_SUITE_P(Frames, FlowMarks,
    testing::Values(MarksCase { "OutflowInNormalOperation", outflow, 1, 8, true },
        MarksCase { "OutflowOnceTheRunnerStandsAfterTheCoverIsOut", outflow, 27, 33, false },
        MarksCase { "OutflowThroughOpenGate2UntilThePitIsDry", outflow, 17, 22, true },
        MarksCase { "ConduitRunningInTheFloodUntilTheCoverGoes", conduit, 9, 18, true },
        MarksCase { "ConduitStillOnceTheIntakeIsShut", conduit, 24, 33, false },
        MarksCase { "OutflowHeldByGate2", outflow, 39, 68, false },
        MarksCase { "ConduitHeldByGate2UntilTheCoverGoes", conduit, 37, 45, false },
        MarksCase { "ConduitRushingIntoThePitOnceTheCoverGoes", conduit, 47, 47, true },
        MarksCase { "ConduitStillOnceTheIntakeIsShutAgain", conduit, 53, 68, false }),
    CaseName {});

// Where the cover sat, the turbine stands open to the pit, and the pit is brim-full until the flood
// drains: the water in the hall has a visible source.
TEST(Water, FillsThePitAndTheOpeningUnderItOnceTheCoverHasLanded)
{
    // The left one under where the cover's leader runs in over the pit's corner.
    const std::vector<QPoint> probes { { static_cast<int>(pit.left()) + 3, static_cast<int>(floorY) + 14 },
        { static_cast<int>(pit.right()) - 3, static_cast<int>(floorY) + 4 },
        // Beside the red arrows, which may still push up under a rotor riding on the water.
        { static_cast<int>(throat.left()) + 4, static_cast<int>(throat.center().y()) },
        { static_cast<int>(throat.right()) - 4, static_cast<int>(throat.center().y()) } };
    int landed = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        if (art::frameScene(n).coverOut < 1 || art::frameScene(n).pitWater < 1)
            continue;
        ++landed;
        const QImage frame = loadFrame(n);
        for (const QPoint& probe : probes)
            EXPECT_TRUE(isWater(frame.pixel(probe))) << "frame " << n << " at " << probe.x() << ", " << probe.y();
    }
    EXPECT_GT(landed, 0);
}

// The seated cover is the turbine's lid: between it and the turbine's ring there is the turbine's own
// water, as dark as in the turbine, or its empty inside once drained, never the dry hall behind, so
// the red arrows push up through water.
TEST(Water, FillsTheTurbineUpToTheSeatedCover)
{
    std::vector<std::pair<std::string, art::Scene>> seated { { "start", art::startScene() } };
    for (int n = 0; n < art::frameCount; ++n)
        seated.emplace_back("frame " + std::to_string(n), art::frameScene(n));
    std::erase_if(seated, [](const auto& row) { return row.second.coverOut > 0; });
    ASSERT_GT(seated.size(), 20U);
    for (const auto& [name, s] : seated) {
        SCOPED_TRACE(name);
        const QImage picture = art::renderScene(s);
        QPainterPath cover;
        for (const art::motion::Part& part : art::motion::movingParts(s))
            if (part.name == "cover")
                cover = part.area;
        // Between the runner and the ring, clear of the arrows and the flow marks.
        const QRgb turbine
            = picture.pixel(static_cast<int>(turbineCentre.x()) + 36, static_cast<int>(turbineCentre.y()) - 8);
        ASSERT_TRUE(s.conduitFull ? isWater(turbine) : nearColour(turbine, art::palette::emptyPipe));
        // What stands in the water there: the shaft, and the arrows with their white edge.
        QPainterPath inWater;
        inWater.addRect(QRectF(shaftX - shaftWidth / 2 - 2, 0, shaftWidth + 4, height));
        QPainterPathStroker edge;
        edge.setWidth(4);
        for (const QPolygonF& arrow : art::motion::pressureArrows(s)) {
            QPainterPath area;
            area.addPolygon(arrow);
            inWater = inWater.united(area).united(edge.createStroke(area));
        }
        int seen = 0;
        for (int x = static_cast<int>(throat.left()) + 2; x <= static_cast<int>(throat.right()) - 2; ++x) {
            int top = 0;
            for (int y = static_cast<int>(pit.top()); y < static_cast<int>(turbineCentre.y()); ++y)
                if (cover.contains(QPointF(x + 0.5, y + 0.5)))
                    top = y + 3;
            const double across = (x + 0.5 - turbineCentre.x()) / turbineRx;
            const double ring = turbineCentre.y() - turbineRy * std::sqrt(1 - across * across) - conduitWall / 2;
            for (int y = top; y < ring - 2; ++y) {
                if (inWater.contains(QPointF(x + 0.5, y + 0.5)))
                    continue;
                ++seen;
                EXPECT_TRUE(nearColour(picture.pixel(x, y), QColor(turbine))) << "at " << x << ", " << y;
            }
        }
        EXPECT_GE(seen, 10);
    }
}

// The jets are water thrown up out of the pit, not pipes: the key's flow dashes never show along
// them, only their own drops and the water welling over the pit's mouth.
TEST(Water, JetsCarryNoFlowDashes)
{
    int looked = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (s.spray <= 0)
            continue;
        SCOPED_TRACE(n);
        const QImage frame = loadFrame(n);
        QPainterPathStroker rim;
        rim.setWidth(5);
        const QPainterPath welling = rim.createStroke(art::motion::welling(s));
        const std::vector<QPointF> drops = art::motion::drops(s);
        const auto nearDrop = [&](const QPointF& at) {
            return std::ranges::any_of(
                drops, [&](const QPointF& drop) { return QLineF(at, drop).length() < art::motion::dropRadius + 3; });
        };
        for (const art::motion::Stream& jet : art::motion::jets(s))
            for (int i = 0; i <= 400; ++i) {
                const QPointF at = jet.path.pointAtPercent(i / 400.0);
                // Up from the cover's seat: lower down the conduit's way into the pit carries its own.
                if (at.y() > throat.top() || welling.contains(at) || nearDrop(at))
                    continue;
                ++looked;
                const QPoint pixel = at.toPoint();
                EXPECT_FALSE(nearColour(frame.pixel(pixel), art::palette::waterMark, 40))
                    << "a flow dash at " << pixel.x() << ", " << pixel.y();
            }
    }
    EXPECT_GT(looked, 1000);
}

// The generator's housing stays standing in every picture: its steel walls either side of the pit
// show over the water welling and spouting in it, so a flooded pit never reads as the housing gone.
// Only what passes in front of a wall, a flying half or the tipped rotor, may hide a little of it.
TEST(Water, HousingWallsShowOverTheFloodInThePit)
{
    const int top = static_cast<int>(floorY) + 2;
    const int bottom = static_cast<int>(pit.bottom()) - 6;
    for (int n = 0; n < art::frameCount; ++n) {
        const QImage frame = loadFrame(n);
        for (const int x : { static_cast<int>(pit.left()) + 1, static_cast<int>(pit.right()) - 2 }) {
            int steel = 0;
            for (int y = top; y <= bottom; ++y)
                steel += nearColour(frame.pixel(x, y), art::palette::steel, 24);
            EXPECT_GE(steel, (bottom - top + 1) * 4 / 5) << "frame " << n << ": the wall at x " << x;
        }
    }
}

// Water thrown out of the pit and the cover's halves fall onto the hall floor, not into it: the band of
// concrete just under the floor is bare in every frame, beside the pit, Gate 2's slot and the gauge's pipe,
// which runs down through it to the conduit.
TEST(Water, NothingShowsThroughTheHallFloor)
{
    const std::vector<std::pair<int, int>> spans { { static_cast<int>(gaugeTap.x()) + 4,
                                                       static_cast<int>(pit.left()) - 2 },
        { static_cast<int>(pit.right()) + 2, static_cast<int>(gateX) - 4 },
        { static_cast<int>(gateX + gateWidth) + 4, static_cast<int>(foundation.right()) - 2 } };
    for (int n = 0; n < art::frameCount; ++n) {
        const QImage frame = loadFrame(n);
        int through = 0;
        for (int y = static_cast<int>(floorY) + 1; y <= static_cast<int>(floorY) + 6; ++y)
            for (const auto& [left, right] : spans)
                for (int x = left; x <= right; ++x)
                    through += !nearColour(frame.pixel(x, y), art::palette::concrete, 12);
        EXPECT_EQ(through, 0) << "frame " << n << ": pixels under the floor that are not concrete";
    }
}

// While the jets pour, the flood deepens frame by frame, over the door's sill and up the shut door until
// it gives, and from there it runs out of the door. It sinks only through the open outlet, or behind the shut one by
// what stood over the sill running out of the door. How each run ends depends on the outlet gate: open, the flood
// drains through the pit, the turbine and the outflow down to the lower water; shut, it stays at the sill.
struct FloodRun {
    int first;
    int last;
    bool drains;
};

TEST(Water, FloodDeepensWhileTheJetsPourAndDrainsOnlyThroughAnOpenOutlet)
{
    for (const FloodRun& run : { FloodRun { 9, 33, true }, FloodRun { 34, 68, false } }) {
        art::Scene before = art::frameScene(run.first);
        for (int n = run.first + 1; n <= run.last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene now = art::frameScene(n);
            if (now.spray > 0) {
                if (before.hallWater < floodSill || !now.doorOpen) {
                    EXPECT_GT(now.hallWater, before.hallWater) << "the flood does not rise";
                } else if (now.hallWater >= floodSill) {
                    EXPECT_GT(art::motion::spill(now), 0) << "the flood stands at the sill but nothing runs out";
                }
            }
            const bool overTheSill = now.hallWater >= floodSill && now.pitWater >= before.pitWater;
            if (!overTheSill && (now.hallWater < before.hallWater || now.pitWater < before.pitWater)) {
                EXPECT_LT(now.gateClosed, 1) << "the flood sinks behind a shut outlet";
                EXPECT_GT(std::max(before.outflowFlow, now.outflowFlow), 0)
                    << "the flood sinks with nothing running out through the outflow";
            }
            before = now;
        }
        if (run.drains) {
            EXPECT_EQ(before.hallWater, 0) << "the flood stays in the hall with the outlet open";
            EXPECT_EQ(before.pitWater, 0) << "the pit stays full with the outlet open";
            EXPECT_EQ(art::motion::conduitSurface(before), art::motion::tailLevel(before))
                << "the conduit does not drain to the lower water";
        } else {
            EXPECT_GE(before.hallWater, floodSill) << "the run ends before the flood reaches the door";
        }
    }
}

// Water drains over several frames, never all at once: the hall, the pit and, once it has sunk to the
// water it runs into, the conduit's surface each go down by at most a part of their depth a frame, and
// the pit and the hall flood by degrees too.
TEST(Water, DrainsOverSeveralFrames)
{
    int draining = 0;
    for (int n = 10; n < art::frameCount; ++n) {
        if (n == 34)
            continue;
        SCOPED_TRACE(n);
        const art::Scene was = art::frameScene(n - 1);
        const art::Scene now = art::frameScene(n);
        const double fall = art::motion::conduitSurface(now) - art::motion::conduitSurface(was);
        draining += fall > 0;
        if (now.conduitDrain > 0) {
            EXPECT_LE(fall, 60) << "the conduit drains in one frame";
        }
        EXPECT_LE(was.hallWater - now.hallWater, floodSill * 0.6) << "the hall drains in one frame";
        EXPECT_LE(now.hallWater - was.hallWater, floodSill * 0.6) << "the hall floods in one frame";
        EXPECT_LE(was.pitWater - now.pitWater, 0.6) << "the pit drains in one frame";
        EXPECT_LE(now.pitWater - was.pitWater, 0.4) << "the pit fills in one or two frames";
    }
    EXPECT_GT(draining, 0) << "the conduit never drains";
}

// The door's stream is the flood standing over the sill running off: as it thins the flood sinks, and
// when it stops the flood has sunk to the sill, visibly lower than while it poured hardest.
TEST(Water, DoorsStreamDrawsTheFloodDown)
{
    for (const auto& [first, last] : { std::pair { 9, 33 }, std::pair { 34, 68 } }) {
        SCOPED_TRACE(first);
        double highest = 0;
        for (int n = first + 1; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene was = art::frameScene(n - 1);
            const art::Scene now = art::frameScene(n);
            const double pours = art::motion::spill(now);
            if (pours > 0)
                highest = std::max(highest, now.hallWater);
            if (art::motion::spill(was) > pours) {
                EXPECT_LT(now.hallWater, was.hallWater) << "the stream thins with the flood as high";
            }
            if (art::motion::spill(was) > 0 && pours == 0 && now.hallWater > 0) {
                EXPECT_LE(now.hallWater, floodSill) << "the stream stops with the flood over the sill";
                EXPECT_GE(highest - now.hallWater, 3) << "the flood hardly sinks while it pours";
            }
        }
        EXPECT_GT(highest, 0) << "nothing pours out of the door";
    }
}

// A flood that nothing stirs stands at the door's sill, not over it: by the door no tint of it shows
// above the sill, while just under the sill it does.
TEST(Water, StillFloodStandsNoHigherThanTheSill)
{
    const double sill = floorY - floodSill;
    const int right = static_cast<int>(hall.right() - wallThickness) - 1;
    int still = 0;
    for (int n = 34; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (s.hallWater < floodSill || s.spray > 0 || art::motion::spill(s) > 0)
            continue;
        SCOPED_TRACE(n);
        ++still;
        art::Scene dry = s;
        dry.hallWater = 0;
        const QImage flooded = art::renderScene(s);
        const QImage bare = art::renderScene(dry);
        const auto tinted = [&](int y) {
            int count = 0;
            for (int x = right - 40; x <= right; ++x)
                count += flooded.pixel(x, y) != bare.pixel(x, y);
            return count;
        };
        for (int y = static_cast<int>(sill) - 4; y < static_cast<int>(sill); ++y)
            EXPECT_EQ(tinted(y), 0) << "the flood stands over the sill in row " << y;
        EXPECT_GT(tinted(static_cast<int>(sill) + 1), 10) << "no flood at the sill";
    }
    EXPECT_GT(still, 0) << "the flood never comes to rest at the sill";
}

// The door stays shut until water has run out through it; once pushed open it stays open.
TEST(Water, DoorOpensOnlyOnceTheFloodRunsOut)
{
    for (const auto& [first, last] : { std::pair { 0, 8 }, std::pair { 9, 33 }, std::pair { 34, 68 } }) {
        bool spilt = false;
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene now = art::frameScene(n);
            spilt = spilt || art::motion::spill(now) > 0;
            EXPECT_EQ(now.doorOpen, spilt);
        }
    }
    EXPECT_FALSE(art::startScene().doorOpen);
}

// The door gives under a load in sight: the flood stands well up the shut door first, a third of its
// height or more over the sill, and once it bursts the water pours out and the flood sinks back to the
// sill within two frames.
TEST(Water, ShutDoorHoldsTheFloodWellUpUntilItBursts)
{
    const double doorHeight = floorY - floodSill - doorTop;
    for (const auto& [first, last] : { std::pair { 9, 33 }, std::pair { 34, 68 } }) {
        SCOPED_TRACE(first);
        int burst = first;
        while (burst <= last && !art::frameScene(burst).doorOpen)
            ++burst;
        ASSERT_LT(burst + 2, last) << "the door never bursts";
        const double held = art::frameScene(burst - 1).hallWater;
        EXPECT_GE(held - floodSill, doorHeight / 3) << "the door gives with the flood barely at its sill";
        EXPECT_LT(art::frameScene(burst).hallWater, held) << "the flood stands as high once the door has burst";
        EXPECT_LE(art::frameScene(burst + 2).hallWater, floodSill + pourHead)
            << "the flood stays up with the door open";
    }
}

// Whether frame n shows the water at a point nearer the key's dark blue than the plain one.
bool darkerAt(int n, QPoint probe)
{
    const QColor found = loadFrame(n).pixelColor(probe);
    const auto distance = [&](const QColor& c) {
        return std::abs(found.red() - c.red()) + std::abs(found.green() - c.green())
            + std::abs(found.blue() - c.blue());
    };
    return distance(art::palette::pressedWater) < distance(art::palette::water);
}

// The key's dark blue means high pressure, and the pictures use it so: the conduit is drawn nearer
// the dark blue than the plain one in every frame whose bolts snap, and plain in normal operation.
TEST(Water, DarkBlueWhereThePressureSnapsTheBolts)
{
    // Off the conduit's middle line, where the flow marks run.
    const auto darker = [](int n) { return darkerAt(n, { 148, 203 }); };
    int snapping = 0;
    for (int n = 9; n < art::frameCount; ++n) {
        const bool snaps = art::frameScene(n).boltsBroken > art::frameScene(n == 34 ? 1 : n - 1).boltsBroken;
        if (!snaps)
            continue;
        ++snapping;
        EXPECT_TRUE(darker(n)) << "frame " << n << " snaps a bolt under plain blue water";
    }
    EXPECT_GT(snapping, 0);
    for (int n = 1; n <= 8; ++n)
        EXPECT_FALSE(darker(n)) << "frame " << n;
}

// The outlet gate shut on running water raises the pressure first where it stops the water: while its
// edge throttles the outflow, the stretch before it is dark and the conduit up the hill still plain;
// once it is down, both are dark with the surge.
TEST(Water, PressureRisesAtTheClosingGateFirst)
{
    // Off the middle lines, where the flow marks run: the outflow before the gate, and the conduit.
    const QPoint outflow { static_cast<int>(gateX) - 30, static_cast<int>(channelY) - 7 };
    const QPoint conduit { 148, 203 };
    int throttling = 0;
    for (int n = 34; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (s.gateClosed >= 1 || art::motion::outflowBlocked(s) <= 0)
            continue;
        SCOPED_TRACE(n);
        ++throttling;
        EXPECT_TRUE(darkerAt(n, outflow)) << "the water is plain where the gate stops it";
        EXPECT_FALSE(darkerAt(n, conduit)) << "the conduit darkens before the water at the gate";
        EXPECT_TRUE((darkerAt(n + 1, outflow) && darkerAt(n + 1, conduit)) || art::frameScene(n + 1).gateClosed < 1)
            << "the pressure does not run back up once the gate is down";
    }
    EXPECT_GT(throttling, 0);
}

// The water turns dark in the frame the red arrows show on the seated cover, not a frame after: the
// conduit is drawn at least as far towards the dark blue as the arrows are bold, and plainly dark.
TEST(Water, DarkensWithTheArrowsOnTheCover)
{
    int pushing = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        const double push = art::motion::pressureArrowStrength(s);
        if (s.coverOut > 0 || push <= 0)
            continue;
        SCOPED_TRACE(n);
        ++pushing;
        EXPECT_GE(art::pressure::darkness(s.pressure), push) << "the arrows push under plainer water";
        EXPECT_GE(art::pressure::darkness(s.pressure), art::motion::plainlyDark)
            << "the arrows come before the water is plainly dark";
    }
    EXPECT_GE(pushing, 6);
}

// While the intake is even partly open the reservoir keeps the conduit full; it drains only behind the
// shut gate, with no flow left to mark in it. The gauge reads the water over its tap, none once the
// surface has sunk below it.
TEST(Water, ConduitDrainsOnlyBehindTheShutIntake)
{
    const double full = art::motion::conduitSurface(art::Scene {});
    int drained = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        SCOPED_TRACE(n);
        const art::Scene s = art::frameScene(n);
        if (!s.conduitFull)
            continue;
        const double surface = art::motion::conduitSurface(s);
        if (s.intakeClosed < 1) {
            EXPECT_EQ(surface, full) << "air under an open intake";
        }
        if (surface > full) {
            EXPECT_EQ(s.conduitFlow, 0) << "flow marks in a draining conduit";
        }
        if (surface > gaugeTap.y()) {
            ++drained;
            EXPECT_EQ(s.pressure, 0) << "the gauge reads water that is below its tap";
        }
    }
    EXPECT_GT(drained, 0);
}

// Cut off by the shut intake, the conduit sinks to the water it comes to rest in over plain steps, never
// most of its way in one frame.
TEST(Water, ShutConduitSinksInPlainSteps)
{
    const double full = art::motion::conduitSurface(art::Scene {});
    for (const auto& [first, last] : { std::pair { 9, 33 }, std::pair { 34, 68 } }) {
        SCOPED_TRACE(first);
        const double way = art::motion::conduitSurface(art::frameScene(last)) - full;
        ASSERT_GT(way, conduitWidth) << "the conduit never drains";
        int steps = 0;
        for (int n = first + 1; n <= last; ++n) {
            SCOPED_TRACE(n);
            const double fall
                = art::motion::conduitSurface(art::frameScene(n)) - art::motion::conduitSurface(art::frameScene(n - 1));
            steps += fall > 1;
            EXPECT_LE(fall, 0.3 * way) << "the conduit sinks most of its way in one frame";
        }
        EXPECT_GE(steps, 3) << "the conduit drains in a step or two";
    }
}

// The conduit shut off from the reservoir is open through the pit to the flood: once it has run off,
// its water never stands higher than the water it runs out into.
TEST(Water, ShutConduitStandsNoHigherThanTheFlood)
{
    int shut = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (!s.conduitFull || s.conduitDrain < 1 || s.coverOut <= 0)
            continue;
        SCOPED_TRACE(n);
        ++shut;
        EXPECT_GE(art::motion::conduitSurface(s), art::motion::standingLevel(s)) << "the conduit over the flood";
    }
    EXPECT_GE(shut, 4);
}

// The flood raises the gauge by just as much as it raises the water over its tap: on the start
// picture's scale, the reading's rise over running water's is the reservoir's rise in sight, until the
// cover goes: the intake stays open till then, so nothing else eases it.
TEST(Water, GaugeRisesWithTheReservoir)
{
    using namespace art::layout;
    const double perPixel = art::startScene().pressure / (gaugeTap.y() - normalLevel);
    double highest = 0;
    for (int n = 9; n <= 33 && art::frameScene(n).coverOut == 0; ++n) {
        SCOPED_TRACE(n);
        const art::Scene s = art::frameScene(n);
        const double rise = s.headLevel * (normalLevel - highLevel);
        highest = std::max(highest, rise);
        EXPECT_NEAR((s.pressure - art::pressure::running) / perPixel, rise, 3)
            << "the gauge does not follow the reservoir";
    }
    EXPECT_GT(highest, 0) << "the reservoir never rises";
}

// Cut off from the reservoir, the gauge reads the water over its tap on the start picture's scale, where
// the reservoir's normal head over it reads the start picture's reading: no more while that water still
// runs off, which loses head, and just that once it stands still.
TEST(Water, GaugeBehindTheShutIntakeReadsTheColumnOverItsTap)
{
    const double perPixel = art::startScene().pressure / (gaugeTap.y() - normalLevel);
    int still = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (!s.conduitFull || s.intakeClosed < 1 || s.coverOut <= 0)
            continue;
        SCOPED_TRACE(n);
        const double column = std::max(0.0, gaugeTap.y() - art::motion::conduitSurface(s));
        EXPECT_LE(s.pressure, perPixel * column + 1e-9) << "the gauge reads more water than stands over its tap";
        if (s.conduitDrain >= 1 && art::frameScene(n - 1).conduitDrain >= 1) {
            ++still;
            EXPECT_NEAR(s.pressure, perPixel * column, 0.005) << "the gauge misreads the water standing over its tap";
        }
    }
    EXPECT_GE(still, 4);
}

// In high water the cover's halves are torn off first: the pit fills under them and spills into the
// hall only once they have jammed against the rotor, out of the water's way up the gaps, so the water
// never spreads over the floor ahead of them.
TEST(Water, HighWaterFloodsTheHallOnlyOnceTheHalvesHaveJammed)
{
    // Jammed as the full pit holds them, before it drains and lets them down.
    art::Scene gone = art::frameScene(33);
    gone.coverOut = 1;
    gone.pitWater = 1;
    const auto jammed = art::motion::coverPoses(gone);
    int flooded = 0;
    for (int n = 9; n <= 33; ++n) {
        const art::Scene s = art::frameScene(n);
        if (s.hallWater <= 0)
            continue;
        SCOPED_TRACE(n);
        ++flooded;
        const auto halves = art::motion::coverPoses(s);
        for (std::size_t i = 0; i < halves.size(); ++i)
            EXPECT_LE(QLineF(halves[i].x, halves[i].y, jammed[i].x, jammed[i].y).length()
                    + std::abs(halves[i].angle - jammed[i].angle),
                0.01)
                << "a half still on its way at " << halves[i].x << ", " << halves[i].y;
    }
    EXPECT_GT(flooded, 0);
}

// The outlet gate's leaf and stem stand in front of the flood around them: down the middle of the gate,
// every pixel under the flood's surface looks as it does with the hall dry.
TEST(Water, OutletGateShowsInFrontOfTheFlood)
{
    int flooded = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (s.hallWater < 4)
            continue;
        SCOPED_TRACE(n);
        ++flooded;
        art::Scene dry = s;
        dry.hallWater = 0;
        const QImage frame = loadFrame(n);
        const QImage reference = art::renderScene(dry);
        const int x = static_cast<int>(gateX + gateWidth / 2);
        const double top = std::max(floorY - s.hallWater, art::motion::gateTop(s)) + 3;
        for (int y = static_cast<int>(top); y < floorY - 1; ++y)
            EXPECT_EQ(frame.pixel(x, y), reference.pixel(x, y)) << "the flood drawn over the gate at " << y;
    }
    EXPECT_GE(flooded, 4);
}

// The flood stands only inside the hall, between its walls, over its floor and the open pit, and round
// what stands on the floor, not over it: every pixel the flood changes lies there, but for the door's
// stream running out.
TEST(Water, FloodStaysInsideTheHall)
{
    QPainterPath room;
    room.setFillRule(Qt::WindingFill);
    room.addRect(QRectF(QPointF(hall.left() + wallThickness, 0), QPointF(hall.right() - wallThickness, floorY + 1)));
    room.addRect(pit);
    QPainterPath solid = art::layout::gateLegs();
    solid.addPolygon(art::layout::doorStepsInside());
    QPainterPathStroker inward;
    inward.setWidth(2);
    // Their outline's antialiased edge may take the water's tint.
    const QPainterPath dry = solid.subtracted(inward.createStroke(solid));
    int flooded = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        art::Scene s = art::frameScene(n);
        // A draining conduit sinks with the flood, outside the hall.
        if (s.hallWater <= 0 || s.conduitDrain > 0)
            continue;
        SCOPED_TRACE(n);
        ++flooded;
        QPainterPathStroker stream;
        stream.setWidth(art::motion::spillWidth(s) + 3);
        const QPainterPath allowed = room.subtracted(dry).united(
            art::motion::spill(s) > 0 ? stream.createStroke(spillPath()) : QPainterPath());
        const QImage frame = loadFrame(n);
        s.hallWater = 0;
        const QImage without = art::renderScene(s);
        int outside = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.pixel(x, y) != without.pixel(x, y) && !allowed.contains(QPointF(x + 0.5, y + 0.5))) {
                    if (outside++ == 0)
                        ADD_FAILURE() << "the flood drawn outside the hall at " << x << ", " << y;
                }
        EXPECT_EQ(outside, 0);
    }
    EXPECT_GE(flooded, 8);
}

// Where the flood stands still over the outlet gate's frame, the frame looks the same from frame to
// frame: no wave runs across its legs to make the water's tint there flicker.
TEST(Water, FloodOverTheOutletGatesFrameHoldsStill)
{
    const QRect frame = gateHoist.toAlignedRect();
    int compared = 0;
    for (int n = 35; n < art::frameCount; ++n) {
        const art::Scene was = art::frameScene(n - 1);
        const art::Scene now = art::frameScene(n);
        // A cover half landing beside the frame, or the rotor coming to lean on it, changes it for a reason of
        // its own.
        if (now.hallWater <= 0 || now.hallWater != was.hallWater || now.gateClosed != was.gateClosed
            || now.coverOut != was.coverOut || now.rotorOut != was.rotorOut)
            continue;
        SCOPED_TRACE(n);
        ++compared;
        const QImage before = loadFrame(n - 1);
        const QImage after = loadFrame(n);
        int changed = 0;
        for (int y = static_cast<int>(floorY - now.hallWater) - 4; y < floorY; ++y)
            for (int x = frame.left(); x <= frame.right(); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y);
        EXPECT_EQ(changed, 0) << "pixels of the flooded frame change while the flood stands still";
    }
    EXPECT_GE(compared, 5);
}

namespace {

// Where the spillway's tunnel runs under the hall, and what it shows there.
bool spillwayRuns(const QImage& frame)
{
    const int y = static_cast<int>(spillwayTunnelY);
    for (int x = 200; x < 480; ++x)
        if (isWater(frame.pixel(x, y)))
            return true;
    return false;
}

QImage tunnelStrip(const QImage& frame)
{
    return frame.copy(QRect(200, static_cast<int>(spillwayTunnelY) - 2, 280, 5));
}

} // namespace

// Only a reservoir over its normal level pours down the spillway, from the flood's rise on through the
// loop that ends the high-water run; normal running and standing water leave it dry. Its tunnel
// under the hall runs once the water has come the whole way.
TEST(Water, SpillwayRunsOnlyWhileTheReservoirStandsHigh)
{
    for (int n = 0; n < art::frameCount; ++n) {
        SCOPED_TRACE(n);
        const art::Scene s = art::frameScene(n);
        EXPECT_EQ(s.spillwayFlow > 0, s.headLevel > 0) << "the spillway runs with the reservoir at its normal level";
        if (s.spillwayFlow == 0 || s.spillwayReach >= 1) {
            EXPECT_EQ(spillwayRuns(loadFrame(n)), s.spillwayFlow > 0) << "the tunnel shows otherwise";
        }
    }
    EXPECT_GT(art::frameScene(app::frames::HighWaterLast).spillwayFlow, 0.9) << "the flood's loop shows no overflow";
    EXPECT_EQ(art::startScene().spillwayFlow, 0);
}

// The flood's first water runs down the spillway's shaft and along its tunnel over a few frames, not
// the whole way at once: each frame the picture shows it wet up to where it has reached and dry
// beyond, and by the flood's loop it runs the whole way.
TEST(Water, SpillwayFillsAlongItsWayOverFrames)
{
    const QPainterPath way = art::layout::spillwayPath();
    const auto wet = [](QRgb pixel) { return isWater(pixel) || nearColour(pixel, art::palette::waterMark); };
    // Along the middle of the bore, clear of the way's ends, where the still before the flood's run
    // shows the empty pipe and the flood's loop the water, so no card drawn over it counts.
    const QImage dry = loadFrame(1);
    const QImage full = loadFrame(app::frames::HighWaterLast);
    std::vector<double> along;
    for (double t = 0.05; t < 0.97; t += 0.01) {
        const QPoint at = way.pointAtPercent(t).toPoint();
        if (nearColour(dry.pixel(at), art::palette::emptyPipe) && wet(full.pixel(at)))
            along.push_back(t);
    }
    EXPECT_GT(along.size(), 70u) << "the spillway's way is hidden";
    int filling = 0;
    double was = 0;
    for (int n = app::frames::HighWaterFirst; n <= app::frames::HighWaterLast; ++n) {
        SCOPED_TRACE(n);
        const art::Scene s = art::frameScene(n);
        const double reach = s.spillwayFlow > 0 ? s.spillwayReach : 0;
        EXPECT_GE(reach, was) << "the spillway's water runs back";
        EXPECT_LE(reach - was, 0.5) << "the spillway fills most of its way in one frame";
        filling += reach > 0 && reach < 1;
        was = reach;
        const QImage frame = loadFrame(n);
        for (const double t : along) {
            const QRgb pixel = frame.pixel(way.pointAtPercent(t).toPoint());
            // The front of the water may fall either side of a pixel; a card of this frame may cover it.
            if (std::abs(t - reach) >= 0.03 && (wet(pixel) || nearColour(pixel, art::palette::emptyPipe))) {
                EXPECT_EQ(wet(pixel), t < reach)
                    << "at " << t << " of the way, with the water come " << reach << " of it";
            }
        }
    }
    EXPECT_GE(filling, 2) << "frames that show the spillway's water on its way";
    EXPECT_EQ(was, 1) << "the flood's loop shows the spillway part empty";
}

// The spillway's water moves one even step a frame, and over the high-water loop by whole marks, so
// its last frame leads on to the first as any other step does; the pictures change with it.
TEST(Water, SpillwayMovesEvenlyRoundTheFloodsLoop)
{
    const int first = app::frames::HighWaterRepeatFirst;
    const int last = app::frames::HighWaterLast;
    double step = 0;
    for (int n = 12; n <= last; ++n) {
        SCOPED_TRACE(n);
        const double now = art::frameScene(n).spillwayPhase - art::frameScene(n - 1).spillwayPhase;
        if (step == 0)
            step = now;
        EXPECT_NEAR(now, step, 1e-9) << "an uneven step";
    }
    EXPECT_GT(step, 0.1) << "the marks barely move";
    const double round = art::frameScene(last).spillwayPhase + step - art::frameScene(first).spillwayPhase;
    EXPECT_NEAR(round, std::round(round), 1e-9) << "the loop's seam jumps";
    for (int n = first + 1; n <= last; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NE(tunnelStrip(loadFrame(n)), tunnelStrip(loadFrame(n - 1))) << "the spillway stands still";
    }
}

// The flood raises the lower water plainly, well over a few pixels, from its rise on and all through the
// loop, and only then.
TEST(Water, LowerWaterRisesInTheFlood)
{
    const struct {
        int frame;
        bool risen;
    } cases[] { { 1, false }, { 8, false }, { 16, true }, { 27, true }, { 30, true }, { 33, true }, { 40, false },
        { 68, false } };
    const QPoint above(static_cast<int>(tailWater.right()) - 10, static_cast<int>(tailWater.top()) - 12);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.frame);
        EXPECT_EQ(isWater(loadFrame(row.frame).pixel(above)), row.risen);
    }
    EXPECT_EQ(art::frameScene(app::frames::HighWaterLast).tailRise,
        art::frameScene(app::frames::HighWaterRepeatFirst).tailRise)
        << "the lower water jumps at the loop's seam";
}

// Pouring into the spillway, the sheet over its crest runs under the reservoir's surface, out of sight:
// the reservoir between its surface and the crest looks the same whether the spillway runs or not.
TEST(Water, SpillwaysInflowIsDrawnOnlyWhereItIsSeen)
{
    int risen = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        art::Scene s = art::frameScene(n);
        const int surface = static_cast<int>(art::motion::reservoirLevel(s)) + 3;
        if (s.spillwayFlow <= 0 || surface >= normalLevel)
            continue;
        SCOPED_TRACE(n);
        ++risen;
        const QImage frame = loadFrame(n);
        s.spillwayFlow = 0;
        const QImage dry = art::renderScene(s);
        int changed = 0;
        for (int y = surface; y < normalLevel; ++y)
            for (int x = static_cast<int>(spillwayX) - 14; x <= static_cast<int>(spillwayX) + 14; ++x)
                changed += frame.pixel(x, y) != dry.pixel(x, y);
        EXPECT_EQ(changed, 0) << "the inflow is drawn in the reservoir over the crest";
    }
    EXPECT_GT(risen, 0) << "the reservoir never rises over the spillway's crest";
}
