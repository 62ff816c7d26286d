// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Motion.h"

#include "Pictures.h"
#include "art/Layout.h"
#include "art/Renderer.h"
#include "art/Storyboard.h"
#include "art/Tags.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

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

namespace {

// What the fallen rotor can rest on, as thin bands over the surfaces: the hall floor each side of
// the pit up to the outlet gate's slot, the cover's seat each side of the opening under it, the
// runner's hub, the top of the shaft left standing on it, the top face of a cover half come to
// rest, and each stator's top edge and its face towards the pit.
std::vector<QPolygonF> supports(const art::Scene& s)
{
    using namespace art::layout;
    const auto band = [](double left, double right, double y) {
        return QPolygonF(QRectF(QPointF(left, y - 1), QPointF(right, y + 0.5)));
    };
    std::vector<QPolygonF> all { band(hall.left() + wallThickness, pit.left(), floorY),
        band(pit.right(), gateX - 2, floorY), band(coverSeat.left(), throat.left(), coverSeat.top()),
        band(throat.right(), coverSeat.right(), coverSeat.top()) };
    QPainterPath hub;
    hub.addEllipse(QPointF(shaftX, turbineCentre.y() - 9), 9, 4);
    all.push_back(hub.toFillPolygon());
    const double stump = art::motion::shaftOutline(s).boundingRect().top();
    all.push_back(band(shaftX - shaftWidth / 2, shaftX + shaftWidth / 2, s.rotorOut > 0 ? stump : rotorHome.bottom()));
    // Each stator as drawn, with its outline.
    for (const QRectF& stator : statorBlocks()) {
        const QRectF drawn = stator.adjusted(-1, -1, 1, 1);
        all.push_back(band(drawn.left(), drawn.right(), drawn.top()));
        const double face = drawn.center().x() < shaftX ? drawn.right() : drawn.left();
        all.emplace_back(QRectF(QPointF(face - 0.5, drawn.top()), QPointF(face + 0.5, drawn.bottom())));
    }
    if (s.coverOut >= 1)
        for (const art::motion::Pose& half : art::motion::coverPoses(s)) {
            const double along = art::motion::coverLength / 2;
            const double top = -art::motion::coverThickness / 2;
            all.push_back(QTransform()
                              .translate(half.x, half.y)
                              .rotate(half.angle)
                              .map(QPolygonF(QRectF(QPointF(-along, top - 1), QPointF(along, top + 0.5)))));
        }
    return all;
}

// The lowest corner of an outline.
QPointF lowest(QPolygonF outline)
{
    outline.removeLast();
    return *std::max_element(
        outline.begin(), outline.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
}

bool onSupport(const art::Scene& s, const QPointF& at)
{
    const std::vector<QPolygonF> all = supports(s);
    return std::any_of(
        all.begin(), all.end(), [&](const QPolygonF& band) { return band.containsPoint(at, Qt::OddEvenFill); });
}

// Where an outline meets the supports: each stretch of its edge lying on one.
std::vector<QRectF> bearings(const art::Scene& s, const QPolygonF& outline)
{
    QPainterPathStroker rim;
    rim.setWidth(2);
    QPainterPath edge;
    edge.addPolygon(outline);
    const QPainterPath drawn = rim.createStroke(edge);
    std::vector<QRectF> at;
    for (const QPolygonF& band : supports(s)) {
        QPainterPath surface;
        surface.addPolygon(band);
        const QPainterPath met = drawn.intersected(surface);
        if (!met.isEmpty())
            at.push_back(met.boundingRect());
    }
    return at;
}

} // namespace

// The frame that stays on screen shows the rotor come to rest: its underside lies along something solid
// on each side of its middle, a long level stretch each, so it plainly cannot tip over and is not balanced
// on a point; its shaft's end lies on something, neither over the open pit nor in the air; and it no
// longer moves.
TEST(Motion, RotorAndShaftEndResting)
{
    constexpr double broad = 20;
    const art::Scene last = art::frameScene(art::frameCount - 1);
    const double middle = art::motion::rotorPose(last).x;
    std::vector<QRectF> rotor = bearings(last, art::motion::rotorOutline(last));
    // Level and long: a touch at a corner or down a side is no seat.
    std::erase_if(rotor, [&](const QRectF& met) { return met.width() < broad || met.height() > 4; });
    EXPECT_TRUE(std::any_of(rotor.begin(), rotor.end(), [&](const QRectF& met) { return met.left() < middle; }))
        << "the rotor lies along nothing left of its middle";
    EXPECT_TRUE(std::any_of(rotor.begin(), rotor.end(), [&](const QRectF& met) { return met.right() > middle; }))
        << "the rotor lies along nothing right of its middle";
    const QPointF shaft = lowest(art::motion::shaftOutline(last));
    EXPECT_TRUE(onSupport(last, shaft)) << "the shaft's end (" << shaft.x() << ", " << shaft.y()
                                        << ") rests on nothing";
    EXPECT_EQ(art::frameScene(art::frameCount - 2).rotorOut, last.rotorOut) << "the rotor still moves at the end";
}

// The jets and their drops stay clear of the gauge's dial with a visible gap, so none seems to run
// behind it or to touch its rim.
TEST(Motion, WaterStaysClearOfTheGauge)
{
    QPainterPath margin;
    margin.addEllipse(art::layout::gaugeCentre, art::layout::gaugeRadius + 5, art::layout::gaugeRadius + 5);
    for (int n = 0; n < art::frameCount; ++n) {
        SCOPED_TRACE(n);
        QPainterPath water;
        QPainterPath gauge;
        for (const art::motion::Part& part : art::motion::movingParts(art::frameScene(n))) {
            if (part.name == "water")
                water = part.area;
            if (part.name == "gauge")
                gauge = part.area;
        }
        ASSERT_FALSE(gauge.isEmpty());
        EXPECT_FALSE(water.intersects(gauge)) << "water runs across the gauge";
        EXPECT_FALSE(water.intersects(margin)) << "water touches the gauge's rim";
    }
}

// Torn off its seat, a half is lifted whole and turns about its middle: while it rises, each of its ends
// goes up by at least a third of what the other does, so no frame shows it swinging up hinged at one end.
TEST(Motion, CoverHalvesRiseWholeNeverHingedAtAnEnd)
{
    const auto ends = [](const art::motion::Pose& pose) {
        const double a = pose.angle * std::numbers::pi / 180;
        const QPointF along(art::motion::coverLength / 2 * std::cos(a), art::motion::coverLength / 2 * std::sin(a));
        return std::array { QPointF(pose.x, pose.y) - along, QPointF(pose.x, pose.y) + along };
    };
    int rising = 0;
    for (const int first : { 9, 34 })
        for (int n = first + 1; art::frameScene(n).coverOut < 1; ++n) {
            SCOPED_TRACE(n);
            const auto was = art::motion::coverPoses(art::frameScene(n - 1));
            const auto now = art::motion::coverPoses(art::frameScene(n));
            for (std::size_t half = 0; half < was.size(); ++half) {
                if (art::frameScene(n - 1).coverOut <= 0 || now[half].y >= was[half].y - 1)
                    continue;
                ++rising;
                const auto from = ends(was[half]);
                const auto to = ends(now[half]);
                const double one = from[0].y() - to[0].y();
                const double other = from[1].y() - to[1].y();
                EXPECT_GE(std::min(one, other), std::max(one, other) / 3)
                    << "half " << half << ": its ends rise by " << one << " and " << other;
            }
        }
    EXPECT_GT(rising, 0);
}

// From the burst at its middle to its jam, a half turns one way only and by no great leap at once: the way
// the water pushes, its inner end leading upwards. Tilted back and forth, shown flat between two tilts, or
// lying nearly still and then flung over in one frame, it reads as flickering rather than as one motion.
TEST(Motion, CoverHalvesTurnOneWayOnly)
{
    constexpr double mostTurn = 20;
    for (const int first : { 9, 34 }) {
        int n = first + 1;
        while (art::frameScene(n).coverCrack <= 0)
            ++n;
        double was = art::motion::coverPoses(art::frameScene(n)).front().angle;
        EXPECT_LT(was, 0) << "the left half's inner end does not lead upwards at the burst";
        for (++n; art::frameScene(n - 1).coverOut < 1; ++n) {
            SCOPED_TRACE(n);
            const double now = art::motion::coverPoses(art::frameScene(n)).front().angle;
            EXPECT_LE(now, was) << "the left half turns back";
            EXPECT_GE(now - was, -mostTurn) << "the left half is flung over";
            was = now;
        }
    }
}

// Thrown up, a torn-off half comes to a stop against steel, its inner end plainly higher than its outer one:
// in high water against the underside of the rotor at home, in standing water, the rotor lifted away,
// under the stator. It touches that steel and never runs into it, nor into the shaft, stays inside the pit's
// walls and sinks nowhere below the pit's floor but over the opening.
TEST(Motion, CoverHalvesJamInnerEndsUpAgainstSteel)
{
    using namespace art::layout;
    for (const int n : { 23, 50 }) {
        SCOPED_TRACE(n);
        const art::Scene s = art::frameScene(n);
        QPainterPath steel = housing();
        steel.addPolygon(art::motion::rotorOutline(s));
        steel.addPolygon(art::motion::shaftOutline(s));
        const auto halves = art::motion::coverPoses(s);
        for (std::size_t i = 0; i < halves.size(); ++i) {
            SCOPED_TRACE(i);
            const QPolygonF outline = art::motion::coverHalf(halves[i]);
            const double inward = i == 0 ? 1 : -1;
            const double a = halves[i].angle * std::numbers::pi / 180;
            const double innerRise = -inward * art::motion::coverLength * std::sin(a);
            EXPECT_GE(innerRise, 6) << "the half does not lift its inner end";
            QPainterPath body;
            body.addPolygon(outline);
            body.closeSubpath();
            EXPECT_FALSE(body.intersects(steel)) << "the half runs into steel";
            // Over its top face, from well in off its outer end, which may stand against the pit's wall.
            const double half = art::motion::coverLength / 2;
            const double top = -art::motion::coverThickness / 2;
            QPainterPath over;
            over.addPolygon(QTransform()
                                .translate(halves[i].x, halves[i].y)
                                .rotate(halves[i].angle)
                                .map(QPolygonF(QRectF(QPointF(i == 0 ? 6 - half : -half, top - 1.5),
                                    QPointF(i == 0 ? half : half - 6, top)))));
            EXPECT_TRUE(over.intersects(steel)) << "nothing stops the half's top";
            const QRectF box = outline.boundingRect();
            EXPECT_GE(box.left(), pit.left() + 2) << "the half lies in the pit's wall";
            EXPECT_LE(box.right(), pit.right() - 2) << "the half lies in the pit's wall";
            for (const QPointF& corner : outline) {
                const bool overOpening = corner.x() > throat.left() && corner.x() < throat.right();
                EXPECT_TRUE(overOpening || corner.y() <= pit.bottom() + 0.5)
                    << "a corner sinks into the seat at " << corner.x() << ", " << corner.y();
            }
        }
    }
}

// In high water the rotor stays at home on its whole shaft, and once the pit drains nothing holds the halves
// up: they sink with its water, seen on their way down, and lie flat on the pit's floor, clear of the rotor
// and the shaft, and still, through the loop that goes on to the run's end.
TEST(Motion, HighWaterHalvesSinkFlatWithThePitsWaterAndLieStill)
{
    using namespace art::layout;
    const double jammed = std::abs(art::motion::coverPoses(art::frameScene(23))[0].angle);
    const auto atRest = art::motion::coverPoses(art::frameScene(33));
    bool seenSinking = false;
    int dry = 0;
    for (int n = 17; n <= 33; ++n) {
        SCOPED_TRACE(n);
        const art::Scene s = art::frameScene(n);
        EXPECT_EQ(s.rotorOut, 0) << "the rotor leaves its pit in high water";
        const auto halves = art::motion::coverPoses(s);
        const double tilt = std::abs(halves[0].angle);
        if (s.coverOut >= 1 && s.pitWater > 0 && s.pitWater < 1)
            seenSinking = seenSinking || (tilt > 0.5 && tilt < jammed - 0.5);
        if (s.pitWater > 0)
            continue;
        ++dry;
        QPainterPath steel;
        steel.addPolygon(art::motion::rotorOutline(s));
        steel.addPolygon(art::motion::shaftOutline(s));
        for (std::size_t i = 0; i < halves.size(); ++i) {
            SCOPED_TRACE(i);
            const QPolygonF half = art::motion::coverHalf(halves[i]);
            EXPECT_NEAR(halves[i].angle, 0, 0.5) << "the half does not lie flat";
            EXPECT_NEAR(half.boundingRect().bottom(), pit.bottom(), 0.5) << "the half is not down on the floor";
            EXPECT_EQ(QPointF(halves[i].x, halves[i].y), QPointF(atRest[i].x, atRest[i].y)) << "the half still moves";
            QPainterPath body;
            body.addPolygon(half);
            EXPECT_FALSE(body.intersects(steel)) << "the half lies in the rotor or its shaft";
        }
    }
    EXPECT_TRUE(seenSinking) << "the halves drop from their jam to the floor in one frame";
    EXPECT_GT(dry, 0) << "the pit never drains";
}

// Once the rotor falls, nothing holds the halves up any more: they lie flat on the pit's floor each side of
// the opening, on the concrete, clear under the stator.
TEST(Motion, CoverHalvesDropFlatOntoTheFloorOnceTheRotorFalls)
{
    using namespace art::layout;
    const std::vector<QRectF> stator = statorBlocks();
    const art::Scene last = art::frameScene(art::frameCount - 1);
    const auto halves = art::motion::coverPoses(last);
    for (std::size_t i = 0; i < halves.size(); ++i) {
        SCOPED_TRACE(i);
        const QRectF box = art::motion::coverHalf(halves[i]).boundingRect();
        EXPECT_NEAR(halves[i].angle, 0, 0.5) << "the half does not lie flat";
        EXPECT_NEAR(box.bottom(), pit.bottom(), 0.5) << "the half is not down on the floor";
        const double onFloor = i == 0 ? throat.left() - box.left() : box.right() - throat.right();
        EXPECT_GE(onFloor, art::motion::coverLength / 2) << "the half hangs over the opening";
        EXPECT_GE(box.left(), pit.left() + 2) << "the half lies in the pit's wall";
        EXPECT_LE(box.right(), pit.right() - 2) << "the half lies in the pit's wall";
        EXPECT_GT(box.top(), stator[i].bottom() + 1) << "the half runs into the stator";
    }
}

// Once the halves have come down, none lies over a jet where it rises out of the pit, so no fountain
// seems to spring from under a half.
TEST(Motion, JetsLeaveThePitClearOfTheLandedHalves)
{
    using namespace art::layout;
    int looked = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (s.coverOut < 1)
            continue;
        SCOPED_TRACE(n);
        for (const art::motion::Stream& jet : art::motion::jets(s))
            for (int i = 0; i <= 200; ++i) {
                const QPointF at = jet.path.pointAtPercent(i / 200.0);
                // Only where it rises: falling back, a jet may splash onto a half.
                const bool rising = jet.path.pointAtPercent(std::min(i + 1, 200) / 200.0).y() < at.y();
                if (!rising || at.x() < pit.left() || at.x() > pit.right() || at.y() < floorY - 16 || at.y() > floorY)
                    continue;
                ++looked;
                const QRectF spout(at - QPointF(jet.width / 2, 0), QSizeF(jet.width, 0.5));
                for (const art::motion::Pose& half : art::motion::coverPoses(s))
                    EXPECT_FALSE(art::motion::coverHalf(half).boundingRect().intersects(spout))
                        << "a half lies over the jet at " << at.x() << ", " << at.y();
            }
    }
    EXPECT_GT(looked, 0);
}

// The jets are the turbine's water let up where the cover was: each starts in the opening under the seat,
// and leaves the pit's mouth right beside the rotor, well in from the pit's wall, where rising it read as a
// leak in the wall; the one over the floor comes down on the hall floor, beyond the pit.
TEST(Motion, JetsRiseOutOfTheOpeningBesideTheRotor)
{
    using namespace art::layout;
    int looked = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        SCOPED_TRACE(n);
        const std::vector<art::motion::Stream> jets = art::motion::jets(s);
        for (const art::motion::Stream& jet : jets) {
            ++looked;
            const QPointF from = jet.path.pointAtPercent(0);
            EXPECT_TRUE(from.x() > throat.left() && from.x() < throat.right() && from.y() >= coverSeat.top())
                << "a jet starts at " << from.x() << ", " << from.y() << ", outside the opening";
            // Where it comes up to the pit's mouth; the low ones well up only that far.
            double t = 0;
            while (t < 1 && jet.path.pointAtPercent(t).y() > floorY + 6)
                t = std::min(1.0, t + 0.001);
            const double x = jet.path.pointAtPercent(t).x();
            const double side = x < shaftX ? rotorHome.left() : rotorHome.right();
            EXPECT_LE(std::abs(x - side), 4) << "a jet leaves the pit at " << x << ", away from the rotor";
            EXPECT_GE(std::min(x - pit.left(), pit.right() - x), jet.width / 2 + 8)
                << "a jet leaves the pit at " << x << ", along its wall";
        }
        if (jets.empty())
            continue;
        const auto farthest = std::max_element(jets.begin(), jets.end(),
            [](const auto& a, const auto& b) { return a.path.boundingRect().right() < b.path.boundingRect().right(); });
        const QPointF end = farthest->path.pointAtPercent(1);
        EXPECT_TRUE(end.y() <= floorY && end.x() > pit.right() + 2)
            << "the farthest jet comes down at " << end.x() << ", " << end.y() << ", not on the hall floor";
    }
    EXPECT_GT(looked, 0) << "no picture plays a jet";
}

// Torn off their seat, the cover's halves never show over the generator's stator or the housing's walls,
// nor pass behind them: inside those, every pixel looks as it does with the halves still seated, but
// where the rotor or a tag's leader lies.
TEST(Motion, CoverHalvesNeverShowOverTheStatorOrHousing)
{
    std::vector<QRectF> steel;
    for (const QRectF& block : art::layout::statorBlocks())
        steel.push_back(block.adjusted(1, 1, -1, -1));
    const QRectF& pit = art::layout::pit;
    steel.emplace_back(pit.left(), art::layout::floorY + 1, 2, pit.height() - 2);
    steel.emplace_back(pit.right() - 2, art::layout::floorY + 1, 2, pit.height() - 2);
    int flying = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (s.coverOut <= 0 || s.coverOut >= 1)
            continue;
        SCOPED_TRACE(n);
        ++flying;
        art::Scene seated = s;
        seated.coverOut = 0;
        seated.coverLift = 0;
        QPainterPath elsewhere;
        for (const art::motion::Part& part : art::motion::movingParts(s))
            if (part.name == "rotor")
                elsewhere = part.area;
        for (const art::Scene& each : { s, seated })
            for (const art::Tag& tag : art::tags(each)) {
                QPainterPath leader(tag.anchor);
                leader.lineTo(tag.centre);
                elsewhere.addPath(leader);
            }
        QPainterPathStroker margin;
        margin.setWidth(8);
        elsewhere = elsewhere.united(margin.createStroke(elsewhere));
        const QImage frame = loadFrame(n);
        const QImage reference = art::renderScene(seated);
        int over = 0;
        for (const QRectF& part : steel)
            for (int y = static_cast<int>(std::ceil(part.top())); y < part.bottom(); ++y)
                for (int x = static_cast<int>(std::ceil(part.left())); x < part.right(); ++x)
                    over
                        += frame.pixel(x, y) != reference.pixel(x, y) && !elsewhere.contains(QPointF(x + 0.5, y + 0.5));
        EXPECT_EQ(over, 0) << "pixels of a half drawn over the stator or the housing";
    }
    EXPECT_GE(flying, 10);
}

// In the frame before the cover goes it is seen to give way: still on its seat, it bursts at its middle,
// each half's inner end lifted plainly above its outer end, so the next frame's halves in the air do
// not come from nowhere.
TEST(Motion, CoverCracksAtItsMiddleTheFrameBeforeItGoes)
{
    for (const int first : { 9, 34 }) {
        int goes = first;
        while (art::frameScene(goes).coverOut == 0)
            ++goes;
        SCOPED_TRACE(goes);
        const art::Scene before = art::frameScene(goes - 1);
        const auto [left, right] = art::motion::coverPoses(before);
        const QTransform placeLeft = QTransform().translate(left.x, left.y).rotate(left.angle);
        const QTransform placeRight = QTransform().translate(right.x, right.y).rotate(right.angle);
        const double half = art::motion::coverLength / 2;
        const double leftRise = placeLeft.map(QPointF(-half, 0)).y() - placeLeft.map(QPointF(half, 0)).y();
        const double rightRise = placeRight.map(QPointF(half, 0)).y() - placeRight.map(QPointF(-half, 0)).y();
        EXPECT_GE(leftRise, 5) << "the left half's inner end does not lift";
        EXPECT_GE(rightRise, 5) << "the right half's inner end does not lift";
        EXPECT_EQ(art::frameScene(goes - 2).coverCrack, 0) << "the cover cracks long before it goes";
    }
}
