// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Painting.h"
#include "art/Palette.h"
#include "art/Pressure.h"
#include "art/Renderer.h"
#include "art/Storyboard.h"
#include "art/Tags.h"
#include "support/CaseName.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <gtest/gtest.h>

namespace {

constexpr int startPicture = -1;

// A point where a picture must show one flat colour: what the water, a gate or the sky does there.
struct Probe {
    std::string name;
    int picture;
    QPoint at;
    QColor colour;
};

void PrintTo(const Probe& row, std::ostream* out)
{
    *out << row.name;
}

class Stills : public testing::TestWithParam<Probe> { };

} // namespace

TEST_P(Stills, ShowWhatHoldsTheWaterWhere)
{
    const Probe probe = GetParam();
    const QImage picture
        = probe.picture == startPicture ? art::renderScene(art::startScene()) : loadFrame(probe.picture);
    const QColor found = picture.pixelColor(probe.at);
    EXPECT_TRUE(nearColour(picture.pixel(probe.at), probe.colour, 12))
        << "found " << found.name().toStdString() << ", expected " << probe.colour.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pictures, Stills,
    testing::Values(
        // Ready to run: Gate 1 is up, so the reservoir's head stands in the conduit; stopped, it is down
        // across it.
        Probe { "Start_Gate1OpenToTheReservoir", startPicture, { 66, 136 }, art::palette::water },
        Probe { "Stopped_Gate1ShutsTheIntake", 0, { 66, 136 }, art::palette::gate },
        // No line of the building closes the channel's mouth, and no sliver of the hall sticks out.
        Probe { "Start_OutflowOpensIntoTheTailWater", startPicture, { 500, 364 }, art::palette::water },
        Probe { "Start_NothingOutsideTheRightWall", startPicture, { 472, 112 }, art::palette::sky },
        // At rest and ready: Gate 2 shut on a full conduit, where still 0 is drained.
        Probe { "Start_ConduitHoldsStandingWater", startPicture, { 156, 203 }, art::palette::water },
        Probe { "Start_Gate2HoldsTheWaterIn", startPicture, { 430, 364 }, art::palette::gate },
        Probe { "Stopped_ConduitDrained", 0, { 156, 203 }, art::palette::emptyPipe },
        // The power sign is lit while the unit turns and dark when it stands.
        Probe { "Start_NoPower", startPicture, { 280, 14 }, art::palette::labelBox },
        // Stopped, the sign grows to the left to say so in words; its bolt goes with its left edge.
        Probe { "Stopped_NoPower", 0, { 236, 7 }, art::palette::labelBox },
        Probe { "Running_PowerSent", 1, { 280, 14 }, art::palette::power },
        // Cut off the grid, the sign's words fill its board; its right end, above them, is unlit.
        Probe { "CoverGone_NoPower", 33, { 386, 7 }, art::palette::labelBox },
        Probe { "RotorOut_NoPower", 68, { 386, 7 }, art::palette::labelBox },
        // Drained: the reservoir stands against the shut Gate 1, and a shut Gate 2 keeps the tail
        // water out of the turbine.
        Probe { "Stopped_ReservoirStandsAtGate1", 0, { 59, 136 }, art::palette::water },
        Probe { "Stopped_OutflowDryBeforeGate2", 0, { 400, 364 }, art::palette::emptyPipe },
        Probe { "Stopped_Gate2ShutsTheOutflow", 0, { 430, 364 }, art::palette::gate },
        Probe { "Stopped_TailWaterBeyondGate2", 0, { 470, 364 }, art::palette::water },
        // Standing water: the stretch Gate 2 blocks is as dark as the pressed water in the conduit.
        // Raised, Gate 2 leaves its slot open to the outflow, which fills it up to the lower water's level.
        Probe { "Running_Gate2SlotHoldsTheLowerWater", 1, { 430, 330 }, art::palette::water },
        // The raised doorway is reached from the hall by steps up to its sill, as from outside.
        Probe { "Running_StepsInsideUpToTheDoor", 1, { 453, 200 }, art::palette::concrete },
        // The generator's stator stands either side of the rotor, steel with copper in its slots.
        Probe { "Stopped_StatorLeftOfTheRotor", 0, { 250, 247 }, art::palette::steel },
        Probe { "Running_StatorRightOfTheRotor", 1, { 350, 244 }, art::palette::steel },
        Probe { "HeldWater_DarkBeforeGate2", 38, { 400, 364 }, art::palette::pressedWater },
        Probe { "HeldWater_LightBeyondGate2", 38, { 470, 364 }, art::palette::water }),
    CaseName {});

// The key reads as a box of words: its border keeps clear of the picture's edge, and no letter comes
// near the border.
TEST(Pictures, KeyKeepsAMarginInsideAndOut)
{
    const QRectF key = art::layout::legend;
    EXPECT_LE(key.right(), art::layout::width - 4) << "the key's border runs along the picture's edge";
    for (const int n : { 0, 1, 20, 50 }) {
        SCOPED_TRACE(n);
        const QImage frame = loadFrame(n);
        int ink = 0;
        for (int y = static_cast<int>(key.top()) + 2; y < static_cast<int>(key.bottom()) - 2; ++y)
            for (int x = static_cast<int>(key.right()) - 7; x < static_cast<int>(key.right()) - 1; ++x)
                ink += qGray(frame.pixel(x, y)) < 200;
        EXPECT_EQ(ink, 0) << "letters run up to the key's border";
    }
}

// Every shade the conduit's water takes as its pressure rises is in the key, not only the plain and the
// darkest blue: a shade the key never names cannot be read.
TEST(Pictures, KeyHoldsEveryShadeOfPressedWater)
{
    const QRectF key = art::layout::legend;
    const QImage frame = loadFrame(1);
    int shades = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (!s.conduitFull)
            continue;
        SCOPED_TRACE(n);
        const QColor shade = art::paint::pressedWater(s);
        shades += shade != art::palette::water && shade != art::palette::pressedWater;
        bool found = false;
        // The swatch of the key's second row, inside its outline.
        for (int y = static_cast<int>(key.top()) + 17; y <= static_cast<int>(key.top()) + 25; ++y)
            for (int x = static_cast<int>(key.left()) + 2; x <= static_cast<int>(key.left()) + 11; ++x)
                found = found || nearColour(frame.pixel(x, y), shade, 12);
        EXPECT_TRUE(found) << "the key has no " << shade.name().toStdString();
    }
    EXPECT_GT(shades, 0) << "the water never shows a shade between";
}

// A sound cover: between its bolts each seated half is plain steel, with no mark a student could take
// for a crack.
TEST(Stills, SeatedCoverHalvesArePlain)
{
    const art::Scene running = art::frameScene(1);
    const QImage frame = loadFrame(1);
    for (const art::motion::Pose& half : art::motion::coverPoses(running)) {
        SCOPED_TRACE(half.x);
        int marked = 0;
        for (int x = static_cast<int>(half.x) - 9; x <= static_cast<int>(half.x) + 9; ++x)
            for (int y = static_cast<int>(half.y) - 2; y <= static_cast<int>(half.y) + 2; ++y)
                marked += !nearColour(frame.pixel(x, y), art::palette::cover, 12);
        EXPECT_EQ(marked, 0) << "pixels not the cover's colour across the half's middle";
    }
}

// The line from the power sign to the grid runs whole while current goes out, and stands broken by an
// open switch in every frame that sends none: the picture shows why the current is lost.
// The line to the grid as bright as the power it carries: grey with none, the power's yellow at full.
QColor liveLine(double power)
{
    const QColor off = art::palette::hallWall;
    const QColor on = art::palette::power;
    return QColor::fromRgbF(static_cast<float>(std::lerp(off.redF(), on.redF(), power)),
        static_cast<float>(std::lerp(off.greenF(), on.greenF(), power)),
        static_cast<float>(std::lerp(off.blueF(), on.blueF(), power)));
}

TEST(Pictures, GridLineBreaksOnlyWhileNoCurrentGoesOut)
{
    const QRectF sign = art::layout::powerSign;
    const int y = static_cast<int>(sign.center().y());
    for (int n = 0; n < art::frameCount; ++n) {
        SCOPED_TRACE(n);
        const art::Scene s = art::frameScene(n);
        const QImage frame = loadFrame(n);
        const QColor line = liveLine(s.power);
        int gap = 0;
        int widest = 0;
        for (int x = static_cast<int>(sign.right()) + 3; x < static_cast<int>(art::layout::legend.left()) - 32; ++x) {
            gap = nearColour(frame.pixel(x, y), line, 40) ? 0 : gap + 1;
            widest = std::max(widest, gap);
        }
        if (s.power > 0) {
            EXPECT_EQ(widest, 0) << "the live line is broken";
        } else {
            EXPECT_GE(widest, 5) << "no current goes out, yet the line runs whole";
        }
    }
}

// How yellow a pixel is: the power's colour is high, grey and white are near nothing.
int yellowness(QRgb pixel)
{
    return (qRed(pixel) + qGreen(pixel)) / 2 - qBlue(pixel);
}

// The sign's bolt and its line to the grid fade with the power, and its words say so: full power, a flow
// throttled by the outlet gate, none; each plainly dimmer than the one before.
TEST(Pictures, PowerSignDimsWithThePower)
{
    const std::array frames { 36, 37, 38 };
    const QRectF board = art::layout::powerSign;
    std::vector<std::pair<int, int>> brightness;
    for (const int n : frames) {
        const QImage frame = loadFrame(n);
        // The board grows to the left with its words, and the bolt with it; the line leaves it where it always does.
        const QRectF sign = art::powerSignCard(art::frameScene(n));
        int bolt = -255;
        for (int y = static_cast<int>(sign.top()) + 3; y < static_cast<int>(sign.bottom()) - 3; ++y)
            for (int x = static_cast<int>(sign.left()) + 6; x < static_cast<int>(sign.left()) + 18; ++x)
                bolt = std::max(bolt, yellowness(frame.pixel(x, y)));
        const int line
            = yellowness(frame.pixel(static_cast<int>(board.right()) + 20, static_cast<int>(board.center().y())));
        brightness.emplace_back(bolt, line);
    }
    ASSERT_GT(art::frameScene(frames[1]).power, 0.2);
    ASSERT_LT(art::frameScene(frames[1]).power, 0.8);
    // The words agree with the dimmed line: full current, falling, none.
    EXPECT_EQ(art::powerSignText(art::frameScene(frames[0])).toStdString(), "Ток в сеть");
    EXPECT_EQ(art::powerSignText(art::frameScene(frames[1])).toStdString(), "Ток в сеть падает");
    EXPECT_EQ(art::powerSignText(art::frameScene(frames[2])).toStdString(), "Отключён защитой");
    for (std::size_t i = 1; i < brightness.size(); ++i) {
        SCOPED_TRACE(frames[i]);
        EXPECT_LT(brightness[i].first, brightness[i - 1].first - 40) << "the bolt does not dim with the power";
        EXPECT_LT(brightness[i].second, brightness[i - 1].second - 40) << "the grid line does not dim with the power";
    }
}

// Steel under water keeps its colour: the cover's halves in the flooded pit show the key's yellow, as
// the rotor in the same water shows its own, and no paler mix a student could take for another stuff.
TEST(Stills, CoverHalvesUnderWaterKeepTheirColour)
{
    int looked = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (s.coverOut < 1 || (s.hallWater <= 0 && s.pitWater <= 0))
            continue;
        SCOPED_TRACE(n);
        const QImage frame = loadFrame(n);
        const std::vector<art::Tag> all = art::tags(s);
        const QPolygonF rotor = art::motion::rotorOutline(s);
        for (const art::motion::Pose& half : art::motion::coverPoses(s))
            for (const double along : { -8.0, 8.0 }) {
                const double a = half.angle * std::numbers::pi / 180;
                const QPointF at(half.x + along * std::cos(a), half.y + along * std::sin(a));
                const bool tagged = std::any_of(all.begin(), all.end(), [&](const art::Tag& t) {
                    return QLineF(t.anchor, at).length() < 5 || art::tagCard(t).contains(at);
                });
                // The column bearing the rotor up runs in front of the halves' inner ends.
                if (tagged || rotor.containsPoint(at, Qt::OddEvenFill) || art::motion::column(s).contains(at)
                    || at.y() < art::motion::standingLevel(s))
                    continue;
                ++looked;
                const QColor found = frame.pixelColor(at.toPoint());
                EXPECT_TRUE(nearColour(found.rgb(), art::palette::cover, 12))
                    << "the half at (" << at.x() << ", " << at.y() << ") turns " << found.name().toStdString();
            }
    }
    EXPECT_GE(looked, 10);
}

namespace {

// What the words of a still say about the unit: the power sign, the conduit's tag, and whether a note by
// the gauge explains its reading.
struct StillWords {
    std::string name;
    int picture;
    QString sign;
    QString conduit;
    bool gaugeNote;
};

void PrintTo(const StillWords& row, std::ostream* out)
{
    *out << row.name;
}

class StillsSay : public testing::TestWithParam<StillWords> { };

} // namespace

// The stopped unit and the one at rest and ready look alike but for the water: their words tell them apart,
// and neither reads as a moment of an accident.
TEST_P(StillsSay, WhichStateTheUnitIsIn)
{
    const StillWords row = GetParam();
    const art::Scene s = row.picture == startPicture ? art::startScene() : art::frameScene(row.picture);
    EXPECT_EQ(art::powerSignText(s).toStdString(), row.sign.toStdString());
    int notes = 0;
    for (const art::Tag& tag : art::tags(s)) {
        if (tag.part == "conduit") {
            EXPECT_EQ(tag.text.toStdString(), row.conduit.toStdString());
        }
        if (tag.text.contains("давление полное")) {
            ++notes;
            const QRectF card = art::tagCard(tag);
            const QPointF near(std::clamp(art::layout::gaugeCentre.x(), card.left(), card.right()),
                std::clamp(art::layout::gaugeCentre.y(), card.top(), card.bottom()));
            const QPointF off = near - art::layout::gaugeCentre;
            EXPECT_LT(std::hypot(off.x(), off.y()), 75) << "the note stands far from the gauge";
            // It ends on the dial's rim in the gap under the scale, and never runs into the dial, where a
            // line from the hub would read as a second needle.
            const QPointF end = tag.anchor - art::layout::gaugeCentre;
            EXPECT_NEAR(std::hypot(end.x(), end.y()), art::layout::gaugeRadius, 1) << "the note ends off the rim";
            const double toward = std::atan2(end.x(), -end.y()) * 180 / std::numbers::pi;
            EXPECT_GT(std::abs(toward), 135 + 5) << "the note ends on the scale";
            const QLineF line(tag.anchor, tag.centre);
            for (double t = 0.02; t <= 1; t += 0.02) {
                const QPointF at = line.pointAt(t) - art::layout::gaugeCentre;
                EXPECT_GE(std::hypot(at.x(), at.y()), art::layout::gaugeRadius - 0.5)
                    << "the leader runs into the dial";
            }
            // Its leader crosses no number of the dial.
            QPainterPath leader(tag.anchor);
            leader.lineTo(tag.centre);
            for (const art::layout::DialNumber& number : art::layout::dialNumbers())
                EXPECT_FALSE(leader.intersects(number.box))
                    << "the note's leader crosses " << number.text.toStdString();
            EXPECT_FALSE(leader.intersects(art::limitCard())) << "the note's leader crosses the limit's card";
            QPainterPath dial;
            dial.addEllipse(art::layout::gaugeCentre, art::layout::gaugeRadius + 1, art::layout::gaugeRadius + 1);
            EXPECT_FALSE(dial.intersects(art::tagCard(tag))) << "the note's card covers the dial";
            EXPECT_FALSE(art::tagCard(tag).adjusted(-6, -6, 6, 6).contains(tag.anchor))
                << "the note's leader is hidden";
        }
    }
    EXPECT_EQ(notes, row.gaugeNote ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, StillsSay,
    testing::Values(
        StillWords { "Start_ReadyWithWaterStanding", startPicture, "Готов к пуску", "Водовод\nзаполнен", true },
        StillWords {
            "Stopped_ShutDownAndDrained", 0, "Осушен для осмотра,\nтока нет", "Водовод опорожнён\nдля осмотра", false },
        StillWords { "Running", 1, "Ток в сеть", "Водовод", false },
        StillWords { "CoverGone_CutOffByProtection", 33, "Отключён защитой", "Водовод", false },
        StillWords { "RotorOut_CutOffByProtection", 68, "Отключён защитой", "Водовод", false }),
    CaseName {});

// The dial reads in numbers: ink in each number's box by its own tick, the cover's limit marked red
// at its reading, and the needle drawn where the scale puts its reading.
TEST(Stills, GaugeDialCarriesNumbers)
{
    const double r = art::layout::gaugeRadius;
    for (const int n : { 0, 1, 38 }) {
        SCOPED_TRACE(n);
        const QImage frame = loadFrame(n);
        for (const art::layout::DialNumber& number : art::layout::dialNumbers()) {
            const QRectF& place = number.box;
            int ink = 0;
            for (int y = static_cast<int>(place.top()); y < place.bottom(); ++y)
                for (int x = static_cast<int>(place.left()); x < place.right(); ++x)
                    ink += nearColour(frame.pixel(x, y), art::palette::labelText, 60);
            EXPECT_GE(ink, 6) << "no number at " << place.x() << ", " << place.y();
        }
        const QPointF mark = art::layout::onDial(art::pressure::coverLimit, r - 2);
        EXPECT_TRUE(nearColour(frame.pixel(QPoint(static_cast<int>(mark.x()), static_cast<int>(mark.y()))),
            art::palette::pressureArrow, 40))
            << "the limit's mark is not at the limit";
        const art::Scene s = art::frameScene(n);
        const QPointF tip = art::layout::onDial(s.conduitFull ? s.pressure : 0, art::layout::needleLength - 3);
        int needle = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                needle += nearColour(frame.pixel(tip.toPoint() + QPoint(dx, dy)), art::palette::outline, 60);
        EXPECT_GE(needle, 2) << "the needle does not stand where the scale puts " << s.pressure;
    }
}

// Each number stands by its own tick, a small turn from it, apart from the others so none runs into
// its neighbour, and the needle covers none of them in any frame: a number under the needle cannot be
// read, and the 0 must not be taken for a reading below or above it.
TEST(Stills, GaugeNumbersStandByTheirTicksClearOfTheNeedle)
{
    using namespace art::layout;
    const std::vector<DialNumber> numbers = dialNumbers();
    for (const DialNumber& number : numbers) {
        SCOPED_TRACE(number.text.toStdString());
        const QLineF toNumber(gaugeCentre, number.box.center());
        const QLineF toTick(gaugeCentre, onDial(number.reading, gaugeRadius));
        const double turn = std::min(toNumber.angleTo(toTick), 360 - toNumber.angleTo(toTick));
        EXPECT_LE(turn, 25) << "the number stands away from its tick";
        for (const DialNumber& other : numbers)
            if (&other != &number) {
                EXPECT_FALSE(number.box.adjusted(-2, -2, 2, 2).intersects(other.box.adjusted(-2, -2, 2, 2)))
                    << "it runs into " << other.text.toStdString();
            }
        for (int n = -1; n < art::frameCount; ++n) {
            const art::Scene s = n < 0 ? art::startScene() : art::frameScene(n);
            QPainterPath needle(gaugeCentre);
            needle.lineTo(onDial(s.conduitFull ? s.pressure : 0, needleLength));
            QPainterPathStroker stroker;
            // The needle's width and a pixel and a half clear either side.
            stroker.setWidth(5);
            EXPECT_FALSE(stroker.createStroke(needle).intersects(number.box)) << "the needle covers it in " << n;
        }
    }
}

// The 0 and the 10 read as the sweep's start and end: each beyond the rim at its own end, far apart
// across the gap; and the reading, with its unit, stands on a plate just under the dial, where no needle
// covers it and no number of the scale is hidden by it.
TEST(Stills, GaugeShowsItsScalesEndsAndReading)
{
    using namespace art::layout;
    const std::vector<DialNumber> numbers = dialNumbers();
    for (const DialNumber& number : numbers) {
        SCOPED_TRACE(number.text.toStdString());
        const QPointF off = number.box.center() - gaugeCentre;
        EXPECT_GT(std::hypot(off.x(), off.y()), gaugeRadius + 2) << "it stands inside the dial";
    }
    const auto ends = std::minmax_element(
        numbers.begin(), numbers.end(), [](const DialNumber& a, const DialNumber& b) { return a.reading < b.reading; });
    EXPECT_EQ(ends.first->text.toStdString(), "0");
    EXPECT_EQ(ends.second->text.toStdString(), "10");
    EXPECT_GE(ends.second->box.left() - ends.first->box.right(), gaugeRadius) << "the 0 and the 10 stand side by side";

    const QRectF plate = art::readingCard();
    EXPECT_NEAR(plate.center().x(), gaugeCentre.x(), 1) << "the reading stands off the dial's middle";
    EXPECT_GT(plate.top(), gaugeCentre.y() + gaugeRadius + 1) << "the reading runs over the rim";
    EXPECT_LT(plate.top(), gaugeCentre.y() + gaugeRadius + 10) << "the reading stands far from the dial";
    // A clear gap: a number touching the plate reads as one with the reading.
    for (const DialNumber& number : numbers)
        EXPECT_FALSE(plate.adjusted(-3, -3, 3, 3).intersects(number.box))
            << "the reading crowds the " << number.text.toStdString();
    QPainterPathStroker stroker;
    stroker.setWidth(5);
    for (int n = -1; n < art::frameCount; ++n) {
        const art::Scene s = n < 0 ? art::startScene() : art::frameScene(n);
        QPainterPath needle(gaugeCentre);
        needle.lineTo(onDial(s.conduitFull ? s.pressure : 0, needleLength));
        EXPECT_FALSE(stroker.createStroke(needle).intersects(plate)) << "the needle covers the reading in " << n;
    }
}
// The gauge's pipe ends on the conduit's outer wall in a boss, at the very point its readings are taken
// at; below it the wall and the conduit's inside are seen whole, with no pipe drawn into them, full or
// drained.
TEST(Stills, GaugePipeEndsOnTheConduitsWall)
{
    using namespace art::layout;
    QPainterPathStroker stroker;
    // Short of the wall, whose smoothed edge is nearly steel grey.
    stroker.setWidth(conduitWidth - 3);
    stroker.setCapStyle(Qt::FlatCap);
    const QPainterPath inside = stroker.createStroke(conduitPath());
    QPainterPathStroker walled;
    walled.setWidth(conduitWidth + 2 * conduitWall);
    walled.setCapStyle(Qt::FlatCap);
    const QPainterPath tube = walled.createStroke(conduitPath());
    EXPECT_TRUE(tube.contains(gaugeTap + QPointF(0, 1))) << "the tap stands clear of the conduit";
    EXPECT_FALSE(tube.contains(gaugeTap - QPointF(0, 1))) << "the tap is sunk into the conduit";
    EXPECT_FALSE(inside.contains(gaugeTap + QPointF(0, conduitWall / 2))) << "the tap is not on the wall";
    for (const int n : { 0, 1, 68 }) {
        SCOPED_TRACE(n);
        const QImage frame = loadFrame(n);
        EXPECT_TRUE(nearColour(frame.pixel(gaugeTap.toPoint()), art::palette::steel, 30))
            << "no boss where the readings are taken";
        int pipe = 0;
        for (int y = static_cast<int>(gaugeTap.y()) + 4; y <= static_cast<int>(gaugeTap.y()) + 30; ++y)
            for (int x = static_cast<int>(gaugeTap.x()) - 1; x <= static_cast<int>(gaugeTap.x()) + 1; ++x)
                if (inside.contains(QPointF(x + 0.5, y + 0.5)))
                    pipe += nearColour(frame.pixel(x, y), art::palette::steel, 30);
        EXPECT_EQ(pipe, 0) << "the pipe is drawn into the conduit";
    }
}

// The door reads as a door in the hall's right wall, shut or open: drawn face-on, as wide as a door and
// not a post, in a frame round the opening, the shut leaf with its knob by the free edge, and once pushed
// open the doorway seen clear through and the leaf standing out of it, taller at its free edge.
TEST(Stills, DoorIsFramedInTheWall)
{
    using namespace art::layout;
    EXPECT_GE(doorway.width(), 2 * wallThickness) << "the door is no wider than a post";
    const int top = static_cast<int>(doorway.top());
    const int sill = static_cast<int>(doorway.bottom());
    for (const int n : { 1, 30, 40, 68 }) {
        SCOPED_TRACE(n);
        const QImage frame = loadFrame(n);
        for (const double jamb : { doorway.left() - 1.5, doorway.right() + 1.5 }) {
            int framed = 0;
            for (int y = top; y < sill; ++y)
                framed += !nearColour(frame.pixel(static_cast<int>(jamb), y), art::palette::sky, 20)
                    && !nearColour(frame.pixel(static_cast<int>(jamb), y), art::palette::hallInside, 20);
            EXPECT_GE(framed, (sill - top) * 0.9) << "no frame beside the doorway at " << jamb;
        }
        const QPoint middle = doorway.center().toPoint();
        const QPoint knob(static_cast<int>(doorway.left() + 0.15 * doorway.width()),
            static_cast<int>(doorway.top() + 0.53 * doorway.height()));
        if (art::frameScene(n).doorOpen) {
            EXPECT_TRUE(nearColour(frame.pixel(middle), art::palette::sky, 20)) << "the doorway is not open";
            // The leaf swung out towards us on its side hinges: out of the wall its free edge stands taller
            // than the doorway, above its top and below its sill, as a door does and a flap does not.
            const int free = static_cast<int>(doorway.right()) + 15;
            for (const int y : { top - 2, sill + 2 }) {
                const QRgb leaf = frame.pixel(free, y);
                EXPECT_FALSE(nearColour(leaf, art::palette::sky, 20) || isWater(leaf))
                    << "no leaf at " << free << ", " << y;
            }
        } else {
            EXPECT_FALSE(nearColour(frame.pixel(middle), art::palette::sky, 40)
                || nearColour(frame.pixel(middle), art::palette::hallWall, 20))
                << "no leaf in the shut doorway";
            EXPECT_TRUE(nearColour(frame.pixel(knob), art::palette::outline, 40)) << "the shut door has no knob";
        }
    }
}

// Service and rest read well inside the green, clear of its ends, rest too plainly short of the amber
// that warns of the limit; the flood and the surge at their highest
// well into the red, so no one takes them for a reading near normal.
TEST(Stills, GaugeReadingsStandWellInsideTheirBands)
{
    for (const double reading : { art::frameScene(1).pressure, art::startScene().pressure }) {
        EXPECT_GE(reading, art::pressure::greenStart + 0.05);
        EXPECT_LE(reading, art::pressure::greenEnd - 0.035);
    }
    for (const auto& [first, last] : { std::pair { 9, 33 }, std::pair { 34, 68 } }) {
        double highest = 0;
        for (int n = first; n <= last; ++n)
            highest = std::max(highest, art::frameScene(n).pressure);
        EXPECT_GE(highest, art::pressure::coverLimit + 0.06) << "the run from " << first << " stays near the limit";
    }
}

// Shut on a drained conduit, the outlet gate's slot is dry on the leaf's upstream side; behind the leaf
// shut on a full conduit the water stands in it.
TEST(Stills, OutletSlotIsDryUpstreamOnceDrained)
{
    const int upstream = static_cast<int>(art::layout::gateX) - 1;
    const auto wet = [&](const QImage& picture) {
        int water = 0;
        for (int y = static_cast<int>(art::layout::tailWater.top()) + 2; y < 348; ++y)
            water += isWater(picture.pixel(upstream, y));
        return water;
    };
    EXPECT_EQ(wet(loadFrame(0)), 0) << "water stands upstream of the shut leaf in a drained conduit";
    EXPECT_GT(wet(art::renderScene(art::startScene())), 20) << "the full conduit's water is missing from the slot";
}

// The key stands clear of the dome: its box meets nothing of the arch, springing included.
TEST(Pictures, KeyStandsClearOfTheDome)
{
    QPainterPath arc;
    arc.arcMoveTo(art::layout::archBox(), 0);
    arc.arcTo(art::layout::archBox(), 0, 180);
    QPainterPathStroker stroker;
    stroker.setWidth(art::layout::archPen);
    stroker.setCapStyle(Qt::FlatCap);
    EXPECT_FALSE(stroker.createStroke(arc).intersects(art::layout::legend.adjusted(-1, -1, 1, 1)));
}

// The cover's limit is given in bar straight out from its mark: beyond the needle's reach and clear
// of the arch above, so nothing covers it in any frame.
TEST(Stills, LimitsValueStandsClearOfNeedleAndArch)
{
    using namespace art::layout;
    const QRectF value = limitValueBox();
    // The direction from the dial's centre, in degrees.
    const auto bearing = [](const QPointF& at) {
        const QPointF off = at - gaugeCentre;
        return std::atan2(off.x(), -off.y()) * 180 / std::numbers::pi;
    };
    const QPointF mark = onDial(art::pressure::coverLimit, gaugeRadius);
    EXPECT_NEAR(bearing(value.center()), bearing(mark), 5) << "it stands away from the mark";
    for (const QPointF& corner : { value.topLeft(), value.topRight(), value.bottomLeft(), value.bottomRight() }) {
        const QPointF off = corner - gaugeCentre;
        EXPECT_GT(std::hypot(off.x(), off.y()), needleLength + 3) << "a needle can reach it";
        if (corner.x() > hall.left()) {
            EXPECT_GE(corner.y(), archUnderside(corner.x()) + 1) << "it runs into the arch";
        }
    }
    for (const int n : { 1, 16 }) {
        const QImage frame = loadFrame(n);
        int ink = 0;
        for (int y = static_cast<int>(value.top()); y < value.bottom(); ++y)
            for (int x = static_cast<int>(value.left()); x < value.right(); ++x)
                ink += nearColour(frame.pixel(x, y), art::palette::labelText, 60);
        EXPECT_GE(ink, 6) << "no value in frame " << n;
        // Its ink stands centred over the mark: a value off to one side reads as half a bar more or less.
        QPointF inkSum;
        int inkCount = 0;
        for (int y = static_cast<int>(value.top()); y < value.bottom(); ++y)
            for (int x = static_cast<int>(value.center().x()) - 14; x <= static_cast<int>(value.center().x()) + 14; ++x)
                if (nearColour(frame.pixel(x, y), art::palette::labelText, 60)) {
                    inkSum += QPointF(x + 0.5, y + 0.5);
                    ++inkCount;
                }
        ASSERT_GT(inkCount, 0);
        EXPECT_NEAR(bearing(inkSum / inkCount), bearing(mark), 5) << "the value stands beside the mark in frame " << n;
    }
}

// The power sign stands on a mast on the roof's crown: one solid line from the board down onto the arch,
// never wires hanging into the air.
TEST(Pictures, PowerSignStandsOnTheRoof)
{
    using namespace art::layout;
    const int x = static_cast<int>(powerSign.center().x());
    const int crown = static_cast<int>(archTop - archPen / 2);
    for (const int n : { 0, 1, 21 }) {
        SCOPED_TRACE(n);
        const QImage frame = loadFrame(n);
        const art::Scene s = art::frameScene(n);
        const int board
            = s.power > 0 || s.ready || s.conduitFull ? static_cast<int>(powerSign.bottom()) + 1 : crown - 4;
        for (int y = board; y < crown; ++y)
            EXPECT_TRUE(nearColour(frame.pixel(x, y), art::palette::outline, 40)) << "no mast at " << y;
        EXPECT_TRUE(nearColour(frame.pixel(x, crown + 2), art::palette::arch, 40)) << "the mast stands on nothing";
    }
}

// The key's pressure swatch shows the shades as the pictures fill a pipe, one solid shade each, not
// a smooth blend: across its middle only a few flat colours, the plain blue and the darkest among them.
TEST(Pictures, KeysPressureShadesAreSolidSteps)
{
    const QRectF key = art::layout::legend;
    const QImage frame = loadFrame(1);
    std::vector<QRgb> colours;
    const int y = static_cast<int>(key.top()) + 18;
    for (int x = static_cast<int>(key.left()) + 2; x < static_cast<int>(key.left()) + 12; ++x)
        if (std::find(colours.begin(), colours.end(), frame.pixel(x, y)) == colours.end())
            colours.push_back(frame.pixel(x, y));
    EXPECT_LE(colours.size(), 3u) << "the key blends its shades";
    const auto has = [&](const QColor& c) {
        return std::any_of(colours.begin(), colours.end(), [&](QRgb pixel) { return nearColour(pixel, c, 4); });
    };
    EXPECT_TRUE(has(art::palette::water)) << "no plain water in the pressure swatch";
    EXPECT_TRUE(has(art::palette::pressedWater)) << "no darkest water in the pressure swatch";
}

// The pressure swatch reads dark at a glance, not as one more swatch of plain water: the plain blue is
// only a sliver of it, the darkest shade most of it.
TEST(Pictures, KeysPressureSwatchReadsDark)
{
    const QRectF key = art::layout::legend;
    const QImage frame = loadFrame(1);
    const int y = static_cast<int>(key.top()) + 18;
    int plain = 0;
    int darkest = 0;
    int width = 0;
    for (int x = static_cast<int>(key.left()) + 2; x < static_cast<int>(key.left()) + 12; ++x, ++width) {
        plain += nearColour(frame.pixel(x, y), art::palette::water, 4);
        darkest += nearColour(frame.pixel(x, y), art::palette::pressedWater, 4);
    }
    EXPECT_LT(plain * 4, width) << "the pressure swatch is much plain water";
    EXPECT_GE(darkest * 2, width) << "the pressure swatch is mostly light";
}

// Whatever the pictures paint, the key shows as they do: the light blue of the flood on the hall floor,
// and the reservoir's normal level in its own light dashes.
TEST(Pictures, KeyShowsTheFloodAndTheLevelAsThePicturesDo)
{
    const QRectF key = art::layout::legend;
    const QImage still = loadFrame(1);
    const auto inKey = [&](const QColor& colour) {
        for (int y = static_cast<int>(key.top()) + 2; y < static_cast<int>(key.bottom()) - 2; ++y)
            for (int x = static_cast<int>(key.left()) + 2; x < static_cast<int>(key.left()) + 13; ++x)
                if (nearColour(still.pixel(x, y), colour, 6))
                    return true;
        return false;
    };
    // The flood as it stands in the hall where nothing else is: over the bare wall between the pit and
    // the outlet gate.
    int deepest = 0;
    for (int n = 0; n < art::frameCount; ++n)
        if (art::frameScene(n).hallWater > art::frameScene(deepest).hallWater)
            deepest = n;
    ASSERT_GT(art::frameScene(deepest).hallWater, 0) << "no picture floods the hall";
    const QColor flood = loadFrame(deepest).pixel(
        static_cast<int>(art::layout::pit.right() + art::layout::gateX) / 2, static_cast<int>(art::layout::floorY) - 2);
    EXPECT_TRUE(inKey(flood)) << "the key has no " << flood.name().toStdString() << ", the flood in frame " << deepest;
    // The reservoir's level mark, on the still's reservoir left of the dam.
    QColor mark = art::palette::water;
    for (int x = 0; x < 12; ++x)
        if (qGray(still.pixel(x, static_cast<int>(art::layout::normalLevel) + 1)) > qGray(mark.rgb()))
            mark = still.pixel(x, static_cast<int>(art::layout::normalLevel) + 1);
    EXPECT_FALSE(nearColour(mark.rgb(), art::palette::water, 20)) << "no level mark on the reservoir";
    // The flow's mark is drawn in the same light colour: the level's is a second band of it further down.
    int bands = 0;
    bool inBand = false;
    for (int y = static_cast<int>(key.top()) + 2; y < static_cast<int>(key.bottom()) - 2; ++y) {
        bool found = false;
        for (int x = static_cast<int>(key.left()) + 2; x < static_cast<int>(key.left()) + 13; ++x)
            found = found || nearColour(still.pixel(x, y), mark, 6);
        bands += found && !inBand;
        inBand = found;
    }
    EXPECT_GE(bands, 2) << "the key's level mark is not the reservoir's " << mark.name().toStdString();
}

// The key's words are as large as the tags': small words in a corner go unread.
TEST(Pictures, KeysWordsAreAsLargeAsTheTags)
{
    EXPECT_GE(QFontMetricsF(art::keyFont()).xHeight(), QFontMetricsF(art::tagFont()).xHeight() - 0.5)
        << "the key's words are smaller than the tags'";
}

// The key's «давит вверх» is the picture's red arrow in small: a head on a narrower shaft, not a bare
// triangle widest at its foot.
TEST(Pictures, KeysPushIsThePicturesArrow)
{
    const QRectF key = art::layout::legend;
    const QImage frame = loadFrame(1);
    // The red rows of the key's swatch column, top down; the first run of them is the arrow, the next
    // the snapped bolt's cross.
    std::vector<int> widths;
    for (int y = static_cast<int>(key.top()) + 1; y < static_cast<int>(key.bottom()); ++y) {
        int red = 0;
        for (int x = static_cast<int>(key.left()) + 1; x < static_cast<int>(key.left()) + 17; ++x)
            red += nearColour(frame.pixel(x, y), art::palette::pressureArrow, 60);
        if (red == 0 && !widths.empty())
            break;
        if (red > 0)
            widths.push_back(red);
    }
    ASSERT_GE(widths.size(), 8u) << "no arrow in the key";
    const auto widest = std::max_element(widths.begin(), widths.end());
    EXPECT_GE(widths.back(), 2) << "the arrow has no shaft";
    EXPECT_LE(widths.back() * 1.6, *widest) << "the arrow's shaft is as wide as its head";
}

// The gauge reads as an instrument standing under the roof, not hung from it: its dial keeps clear of
// the arch.
TEST(Pictures, GaugeStandsClearOfTheArch)
{
    using namespace art::layout;
    for (int degree = 0; degree < 360; degree += 5) {
        const double a = degree * std::numbers::pi / 180;
        // The rim's outer edge, its pen included.
        const QPointF rim = gaugeCentre + (gaugeRadius + 1) * QPointF(std::cos(a), std::sin(a));
        EXPECT_GE(rim.y(), archUnderside(rim.x()) + 3) << "the dial touches the arch at " << degree << " degrees";
    }
}

namespace {

// Strong red and near-white pixels in a box of the picture.
struct Marks {
    int red = 0;
    int light = 0;
};

Marks marksIn(const QImage& frame, const QRect& box)
{
    Marks found;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            found.red += nearColour(pixel, art::palette::pressureArrow, 40);
            found.light += std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) >= 225;
        }
    return found;
}

} // namespace

// A snapped bolt's cross is plainly seen on the yellow cover: bold red on a light rim, and as bold as the
// key's own «лопнул болт» swatch, so the two read as one mark.
TEST(Pictures, SnappedBoltsStandOutAsTheKeysMark)
{
    const QRectF key = art::layout::legend;
    // The key's last row, under the red arrow of the row above it.
    const Marks swatch = marksIn(loadFrame(1),
        QRect(QPoint(static_cast<int>(key.left()) + 1, static_cast<int>(key.bottom()) - 13),
            QPoint(static_cast<int>(key.left()) + 15, static_cast<int>(key.bottom()) - 1)));
    EXPECT_GE(swatch.red, 30) << "the key's cross is thin";
    int seen = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (s.coverOut > 0 || s.boltsBroken == 0)
            continue;
        SCOPED_TRACE(n);
        const QImage frame = loadFrame(n);
        const auto bolts = art::motion::boltsAt(s);
        for (int i = 0; i < s.boltsBroken; ++i) {
            SCOPED_TRACE(i);
            ++seen;
            const QPoint at = bolts[static_cast<std::size_t>(i)].toPoint();
            const Marks cross = marksIn(frame, QRect(at - QPoint(8, 8), at + QPoint(8, 8)));
            EXPECT_GE(cross.red, swatch.red * 3 / 4) << "the cross is thinner than the key's";
            EXPECT_LE(cross.red, swatch.red * 5 / 4) << "the cross is bolder than the key's";
            EXPECT_GE(cross.light, 12) << "the cross has no light rim";
        }
    }
    EXPECT_GT(seen, 0) << "no bolt ever snaps";
}
