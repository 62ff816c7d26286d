// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Palette.h"
#include "art/Renderer.h"
#include "art/Storyboard.h"
#include "art/Tags.h"
#include "support/CaseName.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <QPainterPath>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

bool isRotorColour(QRgb pixel)
{
    return nearColour(pixel, art::palette::rotorBody) || nearColour(pixel, art::palette::rotorPole);
}

// Share of rotor-coloured pixels on a grid over the middle half of `area`, clear of outlines and tilt.
double rotorShare(const QImage& image, const QRectF& area)
{
    const QRectF middle = area.adjusted(area.width() / 4, area.height() / 4, -area.width() / 4, -area.height() / 4);
    int hits = 0;
    int samples = 0;
    for (double y = middle.top(); y <= middle.bottom(); y += 3)
        for (double x = middle.left(); x <= middle.right(); x += 3) {
            ++samples;
            hits += isRotorColour(image.pixel(static_cast<int>(x), static_cast<int>(y)));
        }
    return static_cast<double>(hits) / samples;
}

struct RotorCase {
    std::string name;
    int frame;
    bool inPit;
};

void PrintTo(const RotorCase& row, std::ostream* out)
{
    *out << row.name;
}

class Rotor : public testing::TestWithParam<RotorCase> { };

// The pixels whose whole square lies inside the rotor's body, `inset` pixels clear of its edge.
template <class Visit> void insideRotor(const art::Scene& s, double inset, Visit visit)
{
    const QRectF body = art::motion::rotorBody(s);
    QTransform untilt;
    untilt.translate(body.center().x(), body.center().y());
    untilt.rotate(-art::motion::rotorPose(s).angle);
    untilt.translate(-body.center().x(), -body.center().y());
    const QRectF clear = body.adjusted(inset, inset, -inset, -inset);
    const QRect around = art::motion::rotorRect(s).toAlignedRect();
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (clear.contains(untilt.map(QPointF(x + 0.5, y + 0.5))))
                visit(x, y);
}

// Share of rotor-coloured pixels over its face, however it is tilted.
double faceShare(const QImage& image, const art::Scene& s)
{
    int hits = 0;
    int samples = 0;
    insideRotor(s, 3, [&](int x, int y) {
        ++samples;
        hits += isRotorColour(image.pixel(x, y));
    });
    return static_cast<double>(hits) / samples;
}

} // namespace

// The rotor is drawn where the renderer says it is, and that is in its pit or out of it.
TEST_P(Rotor, IsWhereTheStoryPutsIt)
{
    const RotorCase c = GetParam();
    const QImage frame = loadFrame(c.frame);
    const QRectF rotor = art::motion::rotorRect(art::frameScene(c.frame));
    const QRectF home = art::motion::rotorRect(art::frameScene(1));

    EXPECT_GT(faceShare(frame, art::frameScene(c.frame)), 0.9);
    if (c.inPit) {
        EXPECT_TRUE(art::layout::pit.contains(rotor));
    } else {
        // Tipping over at the top of its throw, only the corner it tips on may dip into the pit's mouth.
        EXPECT_LT(art::motion::rotorBody(art::frameScene(c.frame)).bottom(), art::layout::pit.top())
            << "the rotor is still partly in its pit";
        EXPECT_LT(rotorShare(frame, home), 0.1) << "the rotor is still drawn in its pit";
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, Rotor,
    testing::Values(RotorCase { "StoppedUnit_0", 0, true }, RotorCase { "NormalStill_1", 1, true },
        RotorCase { "CoverGone_33", 33, true }, RotorCase { "StandingWaterBefore_35", 35, true },
        RotorCase { "PushedOut_52", 52, false }, RotorCase { "ToppledOut_68", 68, false }),
    CaseName {});

// The flying cover, the jets and the flood pass behind the rotor: its face shows whole in every
// frame, exactly as the rotor alone in the same place looks.
TEST(Rotors, FaceIsNeverCovered)
{
    for (int n = 0; n < art::frameCount; ++n) {
        SCOPED_TRACE(n);
        const art::Scene scene = art::frameScene(n);
        art::Scene alone;
        alone.rotorAngle = scene.rotorAngle;
        alone.rotorOut = scene.rotorOut;
        const QImage frame = loadFrame(n);
        const QImage reference = art::renderScene(alone);
        int covered = 0;
        insideRotor(scene, 2, [&](int x, int y) { covered += frame.pixel(x, y) != reference.pixel(x, y); });
        EXPECT_EQ(covered, 0) << "pixels of the rotor's face drawn over";
    }
}

// Lifted upright out of its pit, the rotor is borne up by water: under its whole bottom edge there is
// water, down into the pit, with no gap of air; only the red arrows of its push stand on it, and the
// cover's halves, which the water rises behind.
TEST(Rotors, RideOnWaterOnceLifted)
{
    int lifted = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene scene = art::frameScene(n);
        if (scene.rotorOut <= 0 || art::motion::rotorPose(scene).angle != 0)
            continue;
        ++lifted;
        SCOPED_TRACE(n);
        const QImage frame = loadFrame(n);
        const QPolygonF body = art::motion::rotorOutline(scene);
        QPainterPath inFront;
        inFront.setFillRule(Qt::WindingFill);
        for (const QPolygonF& arrow : art::motion::pressureArrows(scene))
            inFront.addPolygon(arrow.boundingRect().adjusted(-2, -2, 2, 2));
        for (const art::motion::Pose& pose : art::motion::coverPoses(scene))
            inFront.addPolygon(art::motion::coverHalf(pose).boundingRect().adjusted(-1, -1, 1, 1));
        const QPointF bottomRight = body[2];
        const QPointF bottomLeft = body[3];
        // Left and right of the shaft, and near both corners.
        for (const double along : { 0.12, 0.3, 0.7, 0.88 }) {
            const QPointF edge = bottomLeft + along * (bottomRight - bottomLeft);
            const int x = static_cast<int>(edge.x());
            int dry = 0;
            for (int y = static_cast<int>(std::ceil(edge.y())) + 3; y < art::layout::pit.bottom() - 2; ++y)
                dry += !isWater(frame.pixel(x, y)) && !inFront.contains(QPointF(x + 0.5, y + 0.5));
            EXPECT_EQ(dry, 0) << "pixels without water under the rotor at x = " << x;
        }
    }
    EXPECT_GT(lifted, 0) << "no frame lifts the rotor";
}

// Torn out of its pit, the rotor pulls its shaft apart: the stump stays standing on the runner's hub, and
// under the rotor lifted off it there is no piece of shaft.
TEST(Rotors, LeaveTheirShaftsStumpStandingOnTheRunner)
{
    using namespace art::layout;
    const int x = static_cast<int>(shaftX);
    const double hub = rotorHome.bottom() + shaftLength;
    int lifted = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene scene = art::frameScene(n);
        if (scene.rotorOut <= 0)
            continue;
        SCOPED_TRACE(n);
        const QImage frame = loadFrame(n);
        const double top = art::motion::shaftOutline(scene).boundingRect().top();
        for (const double y : { top + 8, (top + hub) / 2, hub - 6 })
            EXPECT_TRUE(nearColour(frame.pixel(x, static_cast<int>(y)), art::palette::steel))
                << "no shaft at " << y << ": found "
                << QColor(frame.pixel(x, static_cast<int>(y))).name().toStdString();
        // Between the lifted rotor's underside and where the shaft was torn apart.
        const QRectF rotor = art::motion::rotorRect(scene);
        if (rotor.bottom() > top - 8)
            continue;
        ++lifted;
        for (int y = static_cast<int>(rotor.bottom()) + 3; y < static_cast<int>(top) - 2; ++y)
            EXPECT_FALSE(nearColour(frame.pixel(x, y), art::palette::steel))
                << "a piece of shaft under the rotor at " << y;
    }
    EXPECT_GT(lifted, 0) << "no frame shows the rotor lifted off its shaft";
}

// What lifts the rotor is plain: the red arrows of the water's push stand right under its bottom,
// within its width, and rise with it.
TEST(Rotors, RedArrowsPushRightUnderTheRisingRotor)
{
    int pushed = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene scene = art::frameScene(n);
        const std::vector<QPolygonF> arrows = art::motion::pressureArrows(scene);
        if (scene.rotorOut <= 0 || arrows.empty())
            continue;
        SCOPED_TRACE(n);
        ++pushed;
        const QRectF rotor = art::motion::rotorRect(scene);
        for (const QPolygonF& arrow : arrows) {
            const QRectF box = arrow.boundingRect();
            EXPECT_NEAR(box.top(), rotor.bottom(), 3) << "the arrow's head is off the rotor's bottom";
            EXPECT_GE(box.left(), rotor.left()) << "the arrow is not under the rotor";
            EXPECT_LE(box.right(), rotor.right()) << "the arrow is not under the rotor";
        }
    }
    EXPECT_GE(pushed, 3) << "the push under the rising rotor is hardly seen";
}

// Steel never passes through steel: however the rotor flies and wherever it comes to rest, its body
// keeps out of the stator, the pit's walls and the floor around it, the shaft it left standing, the
// cover's halves and the outlet gate with the rails it runs in; touching them is all it may do.
TEST(Rotors, NeverPassThroughSteel)
{
    using namespace art::layout;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene scene = art::frameScene(n);
        if (scene.rotorOut <= 0)
            continue;
        SCOPED_TRACE(n);
        const QRectF body = art::motion::rotorBody(scene).adjusted(1, 1, -1, -1);
        QTransform tilt;
        tilt.translate(body.center().x(), body.center().y());
        tilt.rotate(art::motion::rotorPose(scene).angle);
        tilt.translate(-body.center().x(), -body.center().y());
        QPainterPath rotor;
        rotor.addPolygon(tilt.map(QPolygonF(body)));
        const std::vector<std::pair<std::string, QPainterPath>> solids = [&] {
            std::vector<std::pair<std::string, QPainterPath>> all { { "the stator and the pit's walls", housing() } };
            QPainterPath floor;
            floor.addRect(QRectF(QPointF(hall.left(), floorY), QPointF(pit.left(), floorY + 10)));
            floor.addRect(QRectF(QPointF(pit.right(), floorY), QPointF(hall.right(), floorY + 10)));
            all.emplace_back("the floor", floor);
            QPainterPath shaft;
            shaft.addPolygon(art::motion::shaftOutline(scene));
            all.emplace_back("the shaft", shaft);
            for (const art::motion::Pose& pose : art::motion::coverPoses(scene)) {
                QPainterPath half;
                half.addPolygon(art::motion::coverHalf(pose));
                all.emplace_back("a cover half", half);
            }
            QPainterPath gate = gateLegs();
            gate.addRect(art::motion::gate(scene));
            all.emplace_back("the outlet gate and its rails", gate);
            return all;
        }();
        for (const auto& [name, solid] : solids)
            EXPECT_FALSE(rotor.intersects(solid)) << "the rotor passes through " << name;
    }
}

namespace {

// The frames of the rotor's way out, from the one it lifts in to the one it comes to rest in.
std::vector<int> rotorsWay()
{
    std::vector<int> frames;
    for (int n = 35; n < art::frameCount; ++n)
        if (art::frameScene(n).rotorOut > 0 && art::frameScene(n - 1).rotorOut < 1)
            frames.push_back(n);
    return frames;
}

} // namespace

// The water first just lifts the rotor off its shaft, so the break is seen before the rotor is carried
// away: in its first frame up it has risen only a little, yet enough for a gap of water between its
// underside and the torn top.
TEST(Rotors, FirstJustLiftOffTheirShearedShaft)
{
    const std::vector<int> way = rotorsWay();
    ASSERT_FALSE(way.empty());
    const art::Scene first = art::frameScene(way.front());
    const double rise = art::motion::rotorPose(art::frameScene(way.front() - 1)).y - art::motion::rotorPose(first).y;
    EXPECT_LE(rise, 8) << "the rotor jumps up off its shaft";
    const double gap = art::layout::rotorHome.bottom() - art::motion::rotorRect(first).bottom();
    EXPECT_GE(gap, 4) << "no break in sight under the rotor";
}

// Off the water the rotor tips over at once: in the first frame without the push under it, it has plainly
// turned and moved, and nowhere on its way out does any corner of it move more than an eye can follow.
TEST(Rotors, TipOverFromTheFrameTheirPushEnds)
{
    constexpr double farthest = 25;
    const std::vector<int> way = rotorsWay();
    int tipped = 0;
    for (const int n : way) {
        SCOPED_TRACE(n);
        const art::Scene was = art::frameScene(n - 1);
        const art::Scene now = art::frameScene(n);
        const QPolygonF from = art::motion::rotorOutline(was);
        const QPolygonF to = art::motion::rotorOutline(now);
        double moved = 0;
        for (qsizetype i = 0; i < from.size(); ++i) {
            moved = std::max(moved, QLineF(from[i], to[i]).length());
            EXPECT_LE(QLineF(from[i], to[i]).length(), farthest) << "corner " << i << " jumps";
        }
        if (art::motion::pressureArrows(was).empty() || !art::motion::pressureArrows(now).empty())
            continue;
        ++tipped;
        EXPECT_GE(std::abs(art::motion::rotorPose(now).angle - art::motion::rotorPose(was).angle), 3)
            << "the rotor hangs level at the top";
        EXPECT_GE(moved, 10) << "the rotor hangs at the top";
    }
    EXPECT_EQ(tipped, 1) << "the push under the rotor ends in no frame, or in more than one";
}

// Once off the water, the rotor tumbles out of its pit turning one way only, plainly further in every frame
// until the one it comes to rest in, never hanging or turning back; from then on it lies still.
TEST(Rotors, TumbleOneWayEveryFrameToTheirRest)
{
    constexpr double plainly = 5;
    const std::vector<int> way = rotorsWay();
    ASSERT_FALSE(way.empty());
    int tumbling = 0;
    for (const int n : way) {
        const art::Scene was = art::frameScene(n - 1);
        if (was.rotorOut <= 0 || !art::motion::pressureArrows(was).empty())
            continue;
        ++tumbling;
        SCOPED_TRACE(n);
        EXPECT_LE(art::motion::rotorPose(art::frameScene(n)).angle, art::motion::rotorPose(was).angle - plainly)
            << "the rotor hangs or turns back";
    }
    EXPECT_GT(tumbling, 0) << "no frame shows the rotor tumbling";
    const art::motion::Pose rest = art::motion::rotorPose(art::frameScene(way.back()));
    for (int n = way.back(); n < art::frameCount; ++n) {
        SCOPED_TRACE(n);
        const art::motion::Pose now = art::motion::rotorPose(art::frameScene(n));
        EXPECT_EQ(now.x, rest.x);
        EXPECT_EQ(now.y, rest.y);
        EXPECT_EQ(now.angle, rest.angle);
    }
}

// Thrown out, the rotor ends out of its pit, and that is what the picture that stays on screen shows: it
// stands on one of its sides, square to the floor, wholly on the hall floor between the pit's rim and the
// outlet gate's rails, which it leans against; right under its whole bottom edge there is the floor's
// concrete, so what holds it up is plain at a glance.
TEST(Rotors, ComeToRestOnTheHallFloorOutOfTheirPit)
{
    using namespace art::layout;
    const art::Scene last = art::frameScene(art::frameCount - 1);
    const QImage frame = loadFrame(art::frameCount - 1);
    const double angle = art::motion::rotorPose(last).angle;
    EXPECT_NEAR(std::remainder(angle, 90), 0, 0.5) << "the rotor rests askew";
    const QRectF rotor = art::motion::rotorRect(last);
    EXPECT_GE(rotor.left(), pit.right()) << "the rotor rests over its pit";
    EXPECT_NEAR(rotor.bottom(), floorY, 0.5) << "the rotor does not stand on the floor";
    const double rails = gateLegs().boundingRect().left();
    EXPECT_LE(rotor.right(), rails + 0.5) << "the rotor stands in the gate's rails";
    EXPECT_GE(rotor.right(), rails - 1) << "the rotor stands upright with nothing to lean on";
    const int under = static_cast<int>(floorY) + 2;
    int bare = 0;
    for (int x = static_cast<int>(std::ceil(rotor.left())) + 1; x < static_cast<int>(rotor.right()) - 1; ++x)
        bare += !nearColour(frame.pixel(x, under), art::palette::concrete, 12);
    EXPECT_EQ(bare, 0) << "pixels under the rotor's bottom edge that are not the floor";
}

// The water rising under the rotor goes up between the cover's halves and behind them: wherever a half
// stands, it is seen in its own colour, not under the column.
TEST(Rotors, ColumnRisesBehindTheHalves)
{
    int seen = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene scene = art::frameScene(n);
        if (art::motion::column(scene).isEmpty())
            continue;
        ++seen;
        SCOPED_TRACE(n);
        const QImage frame = loadFrame(n);
        // The red arrows of the push and a tag's dot may stand on a half; nothing else may.
        QPainterPath onTop;
        onTop.setFillRule(Qt::WindingFill);
        for (const QPolygonF& arrow : art::motion::pressureArrows(scene))
            onTop.addRect(arrow.boundingRect().adjusted(-2, -2, 2, 2));
        for (const art::Tag& tag : art::tags(scene))
            onTop.addEllipse(tag.anchor, 5, 5);
        for (const art::motion::Pose& pose : art::motion::coverPoses(scene)) {
            // Along the half's middle line, clear of its rounded ends and outline.
            const QTransform place = QTransform().translate(pose.x, pose.y).rotate(pose.angle);
            int hidden = 0;
            for (double along = -art::motion::coverLength / 2 + 4; along <= art::motion::coverLength / 2 - 4; ++along) {
                const QPoint at = place.map(QPointF(along, 0)).toPoint();
                hidden += !onTop.contains(QPointF(at) + QPointF(0.5, 0.5))
                    && !nearColour(frame.pixel(at), art::palette::cover);
            }
            EXPECT_EQ(hidden, 0) << "the half at (" << pose.x << ", " << pose.y << ") is drawn over";
        }
    }
    EXPECT_GT(seen, 0) << "no frame shows the column";
}
