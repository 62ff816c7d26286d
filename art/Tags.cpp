// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Tags.h"

#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Pressure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainterPathStroker>

namespace art {

using namespace layout;

namespace {

// The textbook's term: a bare «Крышка» could be any lid, the hall's roof above all.
const QString coverName = "Крышка\nтурбины";

// On the runner itself, low under the shaft: the wheel is the turbine, its casing only the water's way
// around it. The leader rises to it straight from below, between the arrows pushing up on either side.
QPointF runnerLow()
{
    return turbineCentre + QPointF(0, 8);
}

// The middle of the rotor's highest side, however it has turned.
QPointF rotorTop(const Scene& s)
{
    QPolygonF corners = motion::rotorOutline(s);
    corners.removeLast();
    std::sort(corners.begin(), corners.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    return (corners[0] + corners[1]) / 2;
}

// The leader and the card: what a tag covers.
QPainterPath covered(const Tag& tag)
{
    QPainterPath line(tag.anchor);
    line.lineTo(tag.centre);
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    QPainterPath area = stroker.createStroke(line);
    area.addRect(tagCard(tag));
    return area;
}

// Above the rotor at home. Torn out, it keeps its name while it flies, on a card standing still on the
// concrete right of its pit, clear of everything that flies or spills through the hall; once it is off the
// water and has tumbled clear of the open hall left of where it comes to rest, the card stands there, and lying still
// the rotor says it has been torn out. The leader ends on the rotor's face as near the card as it can without running
// across the floor, where it would read as a crack, over the pit's water brimming at its wall, which shows
// the pit full, or over the stator, where it would read as naming it.
Tag rotorTag(const Scene& s, const QPointF& top)
{
    if (s.rotorOut <= 0)
        return { "Ротор", "rotor", top, top + QPointF(0, -24) };
    const QPolygonF outline = motion::rotorOutline(s);
    const QPointF middle = motion::rotorRect(s).center();
    Tag tag { s.rotorOut >= 1 ? "Ротор\nвырван" : "Ротор", "rotor", {}, {} };
    tag.centre = { 322, 144 + tagCard(tag).height() / 2 };
    QPainterPath rotor;
    rotor.addPolygon(outline);
    if (!motion::column(s).isEmpty() || rotor.intersects(tagCard(tag).adjusted(-4, -4, 4, 4)))
        tag.centre = { 398, 252 };
    QPainterPath solid;
    solid.addRect(QRectF(QPointF(pit.right() + 1, floorY), QPointF(gateX, floorY + 7)));
    solid.addRect(QRectF(QPointF(pit.right() - 4, floorY + 3), QPointF(pit.right() - 2, floorY + 5)));
    for (const QRectF& stator : statorBlocks())
        solid.addRect(stator.adjusted(-2, -2, 2, 2));
    // On its outline, the dot a hair outside so it leaves the face whole, and the leader clear of the face.
    QPolygonF face;
    for (const QPointF& corner : outline) {
        const QLineF in(corner, middle);
        face << in.pointAt(4 / in.length());
    }
    solid.addPolygon(face);
    std::vector<QPointF> along;
    for (qsizetype i = 0; i + 1 < outline.size(); ++i) {
        const QLineF side(outline[i], outline[i + 1]);
        for (double at = 0; at < side.length(); at += 2) {
            const QLineF out(side.pointAt(at / side.length()), middle);
            along.push_back(out.pointAt(-1 / out.length()));
        }
    }
    std::stable_sort(along.begin(), along.end(), [&](const QPointF& a, const QPointF& b) {
        return QLineF(a, tag.centre).length() < QLineF(b, tag.centre).length();
    });
    // Low in its pit, just lifted, the rotor can only be reached over the stator's top: its corner up towards
    // the card, where the leader crosses the least of it.
    tag.anchor = *std::min_element(
        along.begin(), along.end(), [](const QPointF& a, const QPointF& b) { return a.y() - a.x() < b.y() - b.x(); });
    for (const QPointF& at : along)
        if (!covered({ tag.text, tag.part, at, tag.centre }).intersects(solid)) {
            tag.anchor = at;
            break;
        }
    return tag;
}

// Torn out, the rotor has pulled its shaft apart, which fails in tension, not by shearing: the stump left
// standing on the runner says so. The card stands low left of the turbine, clear of its name, and the leader
// rises steeply from there to the stump's torn top, under the halves' inner ends.
std::optional<Tag> shaftTag(const Scene& s)
{
    if (s.rotorOut <= 0)
        return std::nullopt;
    Tag tag { "Вал оборван", "shaft", { shaftX - shaftWidth / 2 + 2, motion::stumpTop() + 2 }, {} };
    tag.centre = { 204, 354 + tagCard(tag).height() / 2 };
    return tag;
}

QString gateState(double closed)
{
    return closed <= 0 ? "открыт" : closed >= 1 ? "закрыт" : "закрывается";
}

// The card stands just above the hall floor left of the pit, over the cover's outer end, so it reads as
// naming the cover and not the dome, and a leader reaches a half in sight without crossing anything
// else that moves or another tag.
std::optional<Tag> coverTag(const Scene& s, const std::vector<Tag>& others)
{
    const std::array<motion::Pose, 2> halves = motion::coverPoses(s);
    const std::vector<motion::Part> parts = motion::movingParts(s);
    const QPolygonF rotor = motion::rotorOutline(s);
    // The rotor falls back onto a jammed half and the water bearing it up runs over their inner ends; the
    // housing's walls stand beside them: a dot there would name what hides the half.
    QPainterPath hiding = housing();
    hiding.addPolygon(rotor);
    hiding.addRect(motion::column(s));
    const auto inSight
        = [&](const QPointF& at) { return !hiding.intersects(QRectF(at - QPointF(2, 2), QSizeF(4, 4))); };
    // A dot on a bolt would hide its cross, the mark of it snapping.
    const std::array<QPointF, motion::boltCount> bolts = motion::boltsAt(s);
    const auto offBolts = [&](const QPointF& at) {
        return std::all_of(bolts.begin(), bolts.end(),
            [&](const QPointF& bolt) { return std::hypot(at.x() - bolt.x(), at.y() - bolt.y()) >= boltClearance; });
    };
    // With a margin: a leader grazing the card's edge reads as pointing at it.
    QPainterPath limit;
    limit.addRect(limitCard().adjusted(-1.5, -1.5, 1.5, 1.5));
    // A leader across the hall floor would read as a crack in it.
    QPainterPath floor;
    floor.addRect(QRectF(QPointF(foundation.left(), floorY), QPointF(pit.left(), floorY + 7)));
    floor.addRect(QRectF(QPointF(pit.right(), floorY), QPointF(foundation.right(), floorY + 7)));
    // Seated, the card stands over the cover's outer end; as the halves break loose it glides back with
    // them, a step a frame, to a place clear of the rotor's way up past the pit, and stays there: a card
    // jumping between frames reads as a new one.
    // The halves take seven steps from their seat to their rest; the card goes back over the first two.
    const double glided = std::min(1.0, s.coverOut * 7 / 2);
    const QPointF place(232 - 10 * glided, 192);
    QPainterPath card;
    card.addRect(tagCard({ coverName, "cover", place, place }));
    // From its ends inwards, the middle last: a dot there on the sound cover reads as a mark on it.
    std::vector<double> reach;
    for (double along = 24; along >= 6; --along)
        reach.insert(reach.end(), { -along, along });
    reach.push_back(0);
    for (const motion::Pose& half : halves)
        for (const double along : reach) {
            const double a = half.angle * std::numbers::pi / 180;
            const Tag tag { coverName, "cover", { half.x + along * std::cos(a), half.y + along * std::sin(a) }, place };
            const QPainterPath area = covered(tag);
            // A thin leader may cross the water thrown up out of the pit; the card may not.
            const auto clear = [&](const motion::Part& part) {
                return part.name == tag.part || !(part.name == "water" ? card : area).intersects(part.area);
            };
            const auto apart = [&](const Tag& other) { return !covered(other).intersects(area); };
            if (offBolts(tag.anchor) && inSight(tag.anchor) && !area.intersects(floor) && !area.intersects(limit)
                && std::all_of(parts.begin(), parts.end(), clear) && std::all_of(others.begin(), others.end(), apart))
                return tag;
        }
    return std::nullopt;
}

// The highest point of the jet that reaches farthest out over the floor, if any jet plays.
std::optional<QPointF> jetCrest(const Scene& s)
{
    const std::vector<motion::Stream> jets = motion::jets(s);
    if (jets.empty())
        return std::nullopt;
    const auto farthest = std::max_element(jets.begin(), jets.end(),
        [](const auto& a, const auto& b) { return a.path.boundingRect().right() < b.path.boundingRect().right(); });
    QPointF crest = farthest->path.pointAtPercent(0);
    for (int i = 1; i <= 100; ++i) {
        const QPointF at = farthest->path.pointAtPercent(i / 100.0);
        if (at.y() < crest.y())
            crest = at;
    }
    return crest;
}

} // namespace

std::vector<Tag> tags(const Scene& s)
{
    // Cards stand on ground or sky that nothing crosses; only the rotor's rides along above it.
    const QRectF intake = motion::intakeGate(s);
    const QPointF top = rotorTop(s);
    // While the outlet gate is shut on water standing behind it, that water has no way out past it, whatever
    // the intake does; only with the intake open does the reservoir push it, which makes the surge.
    const bool trapped = s.gateClosed >= 1 && s.conduitFull;
    const bool surging
        = trapped && s.intakeClosed < 1 && s.coverOut == 0 && (s.pressure > pressure::coverLimit || s.boltsBroken > 0);
    // Coming down on a running unit, with the intake open and nothing calling for it, it closes by mistake;
    // it says so from its second step down, as a card growing in the very first would jump out of the
    // even step from the still before the run.
    const bool mistaken = s.gateClosed > 0.2 && s.gateClosed < 1 && s.intakeClosed <= 0;
    // At rest the water held behind it is what it is there for: the accident's words would alarm. The words
    // are the water's: beside the burst door a bare «no way out» reads as said of the people in the hall.
    const bool noWayOut = trapped && !s.ready;
    const QString outlet = "Выходной\nзатвор\n" + gateState(s.gateClosed)
        + (noWayOut        ? " —\nстока нет"
                : mistaken ? "\nошибочно"
                           : "");
    // Nothing but the protection or the operator in an accident ever lowers it.
    const bool closingInAccident = s.intakeClosed > 0 && s.intakeClosed < 1;
    // Its widest words keep clear of the picture's edge, in one place whatever the gate does.
    const QRectF closing = tagCard({ "Выходной\nзатвор\nзакрывается", "", {}, {} });
    const double outletX = width - 5 - closing.width() / 2;
    // The mistake's line is added below the others, which stay where they were as it starts to close.
    const double outletY = mistaken ? 170 + (tagCard({ outlet, "", {}, {} }).height() - closing.height()) / 2 : 170;
    // The door in the right wall, the way out of the hall, named as the hall's so it does not read as a
    // frame standing free: its leaf, swung open once the flood has. Its card stands above the outlet
    // gate's, so the two leaders never cross. Pushed open, it says so, as both gates say their state: it
    // looks much like the outlet gate, a panel between posts at the right. The longer words fill the room
    // between the gate's frame and the picture's edge, and the leader ends high on the leaf, passing above
    // the outlet gate's card.
    Tag door { "Дверь зала", "door", { hall.right() - 4, doorTop + 14 }, { 500, 125 } };
    if (s.doorOpen) {
        door.text += " выбита";
        door.anchor = { hall.right() + 10, doorTop + 8 };
        door.centre.rx() = gateHoist.right() + tagCard(door).width() / 2;
    }
    // Coming down in an accident, with nothing in sight lowering it, it says it is shut off in an
    // emergency, and why no faster: a gate dropped on running water would stop it with a water hammer
    // of its own. Its card keeps its top, and grows downwards for those lines.
    Tag intakeTag { "Входной затвор\n" + gateState(s.intakeClosed)
            + (closingInAccident ? "\nаварийно,\nплавно, без\nгидроудара" : ""),
        "intake gate", { intake.right() - 2, intake.top() + 9 }, {} };
    intakeTag.centre = { 145, 14 + tagCard(intakeTag).height() / 2 };
    std::vector<Tag> all {
        { "Верхний бьеф", "reservoir", { 22, 150 }, { 60, 196 } },
        // Dry or pouring, the shaft in the reservoir is named: a tube down into the ground and under the hall
        // reads as a fault of the drawing until a student knows it takes a flood's excess away.
        { "Водосброс", "spillway", { spillwayX + spillwayBore / 2 + spillwayWall, 330 }, { 100, 330 } },
        intakeTag,
        // Drained or filled with both gates shut, the conduit says so: what tells the stopped unit from the one
        // ready to start, whose water is held between the gates. Drained, it says why, or the empty conduit
        // reads as a fault of stopping.
        { s.ready               ? "Водовод\nзаполнен"
                : s.conduitFull ? "Водовод"
                                : "Водовод опорожнён\nдля осмотра",
            "conduit", conduitPath().pointAtPercent(0.55), { 90, 262 } },
        // On the dial's left, well above the needle at zero low on the left; the card stands right of the
        // intake gate's leader and clear under its card at its tallest.
        { "Манометр", "gauge", onDial(0.21, gaugeRadius), { 145, 107 } },
        rotorTag(s, top),
        // Faster than in service it races, nothing holding it back: why the blades' step has grown.
        { s.rotorSpeed > 1 ? "Турбина — разгон" : "Турбина", "turbine", runnerLow(), { turbineCentre.x(), 386 } },
        // The gate covers this height whether raised or lowered, and the leader passes over the spill.
        { outlet, "outlet gate", { gateX + gateWidth - 2, 188 }, { outletX, outletY } },
        // Above the outflow's mouth, which stays in sight.
        { "Нижний бьеф", "tail water", { 568, 311 }, { 540, 331 } },
        door,
    };
    // The generator's steel housing around the rotor stays whatever floods or flies, and so does its
    // name, in one place: low on the concrete beside the turbine, clear of what flies through the hall
    // and of the arrows pushing up beside it; its leader ends on the housing's right wall beside the stator,
    // where it plainly names the machine and not a corner of it, and below where the fallen rotor leans.
    all.push_back({ "Генератор", "generator", { pit.right(), pit.center().y() + 16 }, { 382, 330 } });
    // Named from the first streak of rain on, on the risen water itself, for as long as it stands high;
    // the leader runs down between the rain's streaks, right of the rising arrow.
    if (s.inflow > 0 || s.headLevel > 0)
        all.push_back({ "Паводок", "rain", { 40, motion::reservoirLevel(s) + 1 }, { 42, 15 } });
    // The surge of the outlet shut on running water is named beside the gauge that shows it, under its
    // limit's card, from its spike over the limit on through its swings until the cover goes, so the
    // name does not blink with the needle; the card reads as the dial's own.
    // Its cause in a few words: the bare term tells a student nothing of why the needle leaps.
    if (surging) {
        Tag hammer { "гидроудар: поток резко\nостановлен затвором", "water hammer", {}, {} };
        // Its left edge stands clear right of the scale's last number, which it would hide.
        const QRectF scaleEnd = dialNumbers().back().box;
        const QRectF card = tagCard(hammer);
        hammer.centre = { scaleEnd.right() + 4 + card.width() / 2, limitCard().bottom() + 7 + card.height() / 2 };
        hammer.anchor = hammer.centre;
        all.push_back(hammer);
    }
    // So is a flood that passes the limit: more water than the unit is built for, with no other way off.
    // Once the cover has gone the gauge falls, and the words tell what the flood's head did instead, the cause
    // staying in sight for as long as the flood stands with no reading left to contradict it.
    if ((s.inflow > 0 || s.headLevel > 0) && (s.coverOut > 0 || s.pressure > pressure::coverLimit)) {
        Tag beyond { s.coverOut > 0 ? "напор сорвал\nкрышку" : "паводок выше\nрасчётного", "flood", {}, {} };
        beyond.centre = { limitCard().left() + tagCard(beyond).width() / 2, limitCard().bottom() + 23 };
        beyond.anchor = beyond.centre;
        all.push_back(beyond);
    }
    // Through the open outlet the water that broke the cover runs away, through the runner and out into
    // the lower water: why nothing is left to push the rotor up, as the shut outlet's «стока нет» says
    // why it is in standing water.
    if (s.coverOut > 0 && s.gateClosed <= 0 && s.outflowFlow > 0)
        all.push_back({ "вода уходит", "outflow", { 468, channelY }, { 468, 385 } });
    // Behind the shut outlet all the water the intake still lets in has that one way, up the pit under
    // the rotor: said right over the rotor it lifts, under the limit's card and clear of the rotor at
    // its highest.
    if (s.coverOut > 0 && trapped && s.intakeClosed < 1) {
        Tag up { "вся вода вверх", "pit water", {}, {} };
        // Its left edge clear right of the scale's last number, which it would hide.
        const QRectF card = tagCard(up);
        up.centre
            = { dialNumbers().back().box.right() + 4 + card.width() / 2, limitCard().bottom() + 7 + card.height() / 2 };
        up.anchor = up.centre;
        all.push_back(up);
    }
    // At rest and ready the gauge reads more than in running: the note below the dial says why (the
    // water stands, none of its head lost to flow). Its leader ends on the dial's rim in the gap under the
    // scale: a line into the dial would read as a second needle.
    if (s.ready)
        all.push_back({ "вода стоит —\nдавление полное", "gauge", gaugeCentre + QPointF(0, gaugeRadius),
            { limitCard().left() + 97, limitCard().bottom() + 33 } });
    // The jet arching over the floor is the turbine's water let up through the opening the cover closed:
    // unnamed, it read as a leak of its own. The card stands high over its crest, clear of the gauge's
    // limit's card and the outlet gate's hoist, and the leader drops onto the crest.
    if (const std::optional<QPointF> crest = jetCrest(s)) {
        Tag jet { "вода из\nтурбины", "water", *crest + QPointF(0, 2), {} };
        jet.centre = { 383, limitCard().top() - 7 - tagCard(jet).height() / 2 };
        all.push_back(jet);
    }
    if (const std::optional<Tag> shaft = shaftTag(s))
        all.push_back(*shaft);
    if (const std::optional<Tag> cover = coverTag(s, all))
        all.push_back(*cover);
    return all;
}

QFont tagFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

QFont keyFont()
{
    // As tall as the tags' words, set a hair tighter so its longest line fits the key beside the dome.
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    return font;
}

QRectF limitCard()
{
    return { limitCardTopLeft, QSizeF(QFontMetricsF(tagFont()).horizontalAdvance("предел крышки") + 8, 15) };
}

QFont dialFont()
{
    QFont font = tagFont();
    font.setPixelSize(10);
    return font;
}

QRectF readingCard()
{
    // Hung under the dial, below the scale's 0 and right of the pipe up the wall, where the needle never
    // comes: a reading between ticks means counting them. Every reading under ten bar is as wide as this.
    const double wide = QFontMetricsF(dialFont()).horizontalAdvance("0,0 бар") + 6;
    return { QPointF(gaugeCentre.x() - wide / 2, gaugeCentre.y() + gaugeRadius + 9), QSizeF(wide, 12) };
}

QString readingText(const Scene& s)
{
    // Drained, the needle rests at zero, and so do the figures.
    const double bar = 10 * (s.conduitFull ? s.pressure : 0);
    return QLocale(QLocale::Russian).toString(bar, 'f', 1) + " бар";
}

QString powerSignText(const Scene& s)
{
    // Throttled, it says the current is falling, as its dimmed line shows.
    if (s.power > 0)
        return s.power < 1 ? "Ток в сеть падает" : "Ток в сеть";
    if (s.ready)
        return "Готов к пуску";
    // Shut down and drained, the unit says so above the current it does not send, so the still reads as a
    // state of the unit and not as a moment of an accident.
    // Otherwise the unit's protection has cut it off the grid in an accident, as it does in both.
    return s.conduitFull ? "Отключён защитой" : "Осушен для осмотра,\nтока нет";
}

QRectF powerSignCard(const Scene& s)
{
    const QRectF words = QFontMetricsF(tagFont()).boundingRect(QRectF(), Qt::AlignCenter, powerSignText(s));
    // It grows to the left and down only, on the same mast, and the line to the grid leaves it where it
    // always does.
    return powerSign.adjusted(-std::max(0.0, words.width() + 30 - powerSign.width()), 0, 0,
        std::max(0.0, words.height() + 6 - powerSign.height()));
}

QRectF tagCard(const Tag& tag)
{
    QRectF box = QFontMetricsF(tagFont()).boundingRect(QRectF(), Qt::AlignCenter, tag.text).adjusted(-5, -2, 5, 2);
    box.moveCenter(tag.centre);
    return box;
}

} // namespace art
