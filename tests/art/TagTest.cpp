// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Palette.h"
#include "art/Pressure.h"
#include "art/Renderer.h"
#include "art/Storyboard.h"
#include "art/Tags.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainterPathStroker>

#include <gtest/gtest.h>

namespace {

// The start picture and every frame, each with a name for the failure message.
std::vector<std::pair<std::string, art::Scene>> everyPicture()
{
    std::vector<std::pair<std::string, art::Scene>> all { { "start picture", art::startScene() } };
    for (int n = 0; n < art::frameCount; ++n)
        all.emplace_back("frame " + std::to_string(n), art::frameScene(n));
    return all;
}

// The tag naming `part`, or all.end() where none does.
std::vector<art::Tag>::const_iterator tagOf(const std::vector<art::Tag>& all, const QString& part)
{
    return std::find_if(all.begin(), all.end(), [&](const art::Tag& t) { return t.part == part; });
}

QPainterPath leader(const art::Tag& tag)
{
    QPainterPath line(tag.anchor);
    line.lineTo(tag.centre);
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    return stroker.createStroke(line);
}

} // namespace

// A tag names its part; its leader and card stay off every other part that moves, or they hide
// the very motion the picture shows.
TEST(Tags, KeepClearOfEveryOtherMovingPart)
{
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const std::vector<art::motion::Part> parts = art::motion::movingParts(scene);
        for (const art::Tag& tag : art::tags(scene)) {
            QPainterPath covered = leader(tag);
            covered.addRect(art::tagCard(tag));
            QPainterPath card;
            card.addRect(art::tagCard(tag));
            for (const art::motion::Part& part : parts) {
                if (part.name == tag.part)
                    continue;
                // The thin leaders of the rotor and the cover, which follow their parts from cards that
                // stay put, may cross the water thrown up round them; their cards may not.
                const bool thinOverWater
                    = (tag.part == "rotor" || tag.part == "shaft" || tag.part == "cover") && part.name == "water";
                EXPECT_FALSE((thinOverWater ? card : covered).intersects(part.area))
                    << tag.text.toStdString() << " crosses the " << part.name.toStdString();
            }
        }
    }
}

TEST(Tags, NeverOverlapEachOther)
{
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const std::vector<art::Tag> all = art::tags(scene);
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(art::tagCard(all[i]).intersects(art::tagCard(all[j])))
                    << all[i].text.toStdString() << " and " << all[j].text.toStdString();
    }
}

// The rotor's tag, which rides up with it, never hides the name of the cover's limit on the gauge,
// nor presses against it: a clear gap stays between the two cards.
TEST(Tags, RotorsTagLeavesTheLimitsNameReadable)
{
    const QRectF apart = art::limitCard().adjusted(-6, -6, 6, 6);
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        for (const art::Tag& tag : art::tags(scene))
            if (tag.part == "rotor") {
                QPainterPath covered = leader(tag);
                covered.addRect(art::tagCard(tag));
                EXPECT_FALSE(covered.intersects(apart));
            }
    }
}

// The whole program speaks Russian, and so do its pictures: no tag keeps an English word.
TEST(Tags, SpeakRussian)
{
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        for (const art::Tag& tag : art::tags(scene)) {
            const bool latin = std::any_of(tag.text.begin(), tag.text.end(),
                [](QChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
            const bool cyrillic = std::any_of(
                tag.text.begin(), tag.text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
            EXPECT_TRUE(cyrillic && !latin) << tag.text.toStdString();
        }
    }
}

// Every part in sight is named in every picture, the generator's housing through the flood too, so a
// student can name what moves; only the cover's halves go unnamed while they pass through the water
// beside the rotor.
TEST(Tags, NameEveryPartInSight)
{
    const QStringList always { "reservoir", "intake gate", "conduit", "gauge", "rotor", "generator", "cover", "turbine",
        "outlet gate", "tail water", "spillway" };
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        QStringList named;
        for (const art::Tag& tag : art::tags(scene))
            named << tag.part;
        for (const QString& part : always)
            EXPECT_TRUE(named.contains(part)) << "no tag names the " << part.toStdString();
    }
}

// A tag is read whole: no card runs off the picture's edge or presses against it.
TEST(Tags, StayInsideThePicture)
{
    // With a margin: a card touching the edge reads as cut off.
    const QRectF inside = QRectF(0, 0, art::layout::width, art::layout::height).adjusted(4, 4, -4, -4);
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        for (const art::Tag& tag : art::tags(scene))
            EXPECT_TRUE(inside.contains(art::tagCard(tag))) << tag.text.toStdString();
    }
}

// A leader leads the eye from its card to its part only: it crosses no other tag's leader or card,
// nor the card naming the cover's limit beside the gauge.
TEST(Tags, LeadersCrossNoOtherTag)
{
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const std::vector<art::Tag> all = art::tags(scene);
        for (const art::Tag& tag : all) {
            const QLineF line(tag.anchor, tag.centre);
            EXPECT_FALSE(leader(tag).intersects(art::limitCard())) << tag.text.toStdString() << " crosses the limit";
            for (const art::Tag& other : all) {
                if (&other == &tag)
                    continue;
                EXPECT_FALSE(leader(tag).intersects(art::tagCard(other)))
                    << tag.text.toStdString() << " runs through " << other.text.toStdString();
                EXPECT_NE(line.intersects(QLineF(other.anchor, other.centre)), QLineF::BoundedIntersection)
                    << tag.text.toStdString() << " crosses the leader of " << other.text.toStdString();
            }
        }
    }
}

// A name the eye has found stays where it was: the generator's in one place through every run, the
// cover's in one while it is seated and one once it is loose, the same in both accidents; between them it
// glides back with the halves breaking loose, a small step a frame, and never jumps.
TEST(Tags, KeepTheirPlacesThroughEachRun)
{
    const std::vector<std::pair<QString, std::size_t>> parts { { "generator", 1 }, { "cover", 3 } };
    for (const auto& [part, most] : parts) {
        SCOPED_TRACE(part.toStdString());
        std::vector<std::vector<QPointF>> places;
        for (const auto& [first, last] : { std::pair { 9, 33 }, std::pair { 34, 68 } }) {
            SCOPED_TRACE(first);
            std::vector<QPointF> run;
            for (int n = first; n <= last; ++n)
                for (const art::Tag& tag : art::tags(art::frameScene(n)))
                    if (tag.part == part && (run.empty() || run.back() != tag.centre)) {
                        run.push_back(tag.centre);
                        if (run.size() > 1) {
                            const art::Scene was = art::frameScene(n - 1);
                            const art::Scene now = art::frameScene(n);
                            EXPECT_TRUE(now.coverOut > 0
                                && art::motion::coverPoses(now)[0].x != art::motion::coverPoses(was)[0].x)
                                << "the name moves in frame " << n << " with the cover still where it was";
                            const QPointF step = run.back() - run[run.size() - 2];
                            EXPECT_LE(std::hypot(step.x(), step.y()), 6) << "the name jumps in frame " << n;
                        }
                    }
            EXPECT_LE(run.size(), most) << "the name moves " << run.size() - 1 << " times";
            places.push_back(run);
        }
        EXPECT_EQ(places[0], places[1]) << "the name stands elsewhere in the two accidents";
    }
}

// A card hides its own leader: just inside its edge, where the leader runs in, the card is plain.
TEST(Tags, CardsHideTheirLeaders)
{
    int looked = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const QImage frame = loadFrame(n);
        for (const art::Tag& tag : art::tags(art::frameScene(n))) {
            const QRectF card = art::tagCard(tag);
            const QLineF line(tag.anchor, tag.centre);
            if (card.contains(tag.anchor) || line.length() < 1)
                continue;
            // Walk in from the anchor to the card's edge, then two pixels on: inside its margin.
            double t = 0;
            while (t < 1 && !card.adjusted(2, 2, -2, -2).contains(line.pointAt(t)))
                t += 0.5 / line.length();
            const QPoint inside = line.pointAt(t).toPoint();
            SCOPED_TRACE("frame " + std::to_string(n) + ", " + tag.part.toStdString());
            ++looked;
            EXPECT_TRUE(nearColour(frame.pixel(inside), art::palette::labelBox, 12))
                << "the leader shows through the card at " << inside.x() << ", " << inside.y() << ": "
                << QColor(frame.pixel(inside)).name().toStdString();
        }
    }
    EXPECT_GT(looked, 0);
}

// «Паводок» names the risen water: it points at the reservoir's surface for as long as the level
// stands above normal, and the rain never falls across its card.
TEST(Tags, FloodTagPointsAtTheRisenWater)
{
    int named = 0;
    for (const auto& [name, s] : everyPicture()) {
        SCOPED_TRACE(name);
        const std::vector<art::Tag> all = art::tags(s);
        const auto flood = tagOf(all, "rain");
        EXPECT_EQ(flood != all.end(), s.headLevel > 0 || s.inflow > 0);
        if (flood == all.end())
            continue;
        ++named;
        const double surface = std::lerp(art::layout::normalLevel, art::layout::highLevel, s.headLevel);
        EXPECT_NEAR(flood->anchor.y(), surface, 2) << "the leader does not end on the water";
        EXPECT_LT(flood->anchor.x(), art::layout::damLeft);
        for (const QLineF& streak : art::motion::rain(s))
            EXPECT_FALSE(art::tagCard(*flood).adjusted(-2, -2, 2, 2).contains(streak.p1()))
                << "rain falls across the tag";
        // The rising arrow stands clear of the leader and its dot, so neither reads as part of it.
        QPainterPath reach = leader(*flood);
        reach.addEllipse(flood->anchor, 6, 6);
        reach.addRect(QRectF(flood->anchor, flood->centre).normalized().adjusted(-4, 0, 4, 0));
        for (const QPolygonF& arrow : art::motion::levelArrows(s)) {
            QPainterPath shape;
            shape.addPolygon(arrow);
            EXPECT_FALSE(shape.intersects(reach)) << "the rising arrow touches the leader";
        }
    }
    EXPECT_GT(named, 0);
}

// «гидроудар» names the surge beside the gauge that shows it, in exactly the frames where the shut
// outlet throws the reading over the cover's limit with the cover still seated, and on through its
// swings back under the limit once it has begun to snap the bolts, and nowhere else.
TEST(Tags, WaterHammerIsNamedWhileTheSurgeHolds)
{
    int surging = 0;
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const std::vector<art::Tag> all = art::tags(scene);
        const auto hammer = tagOf(all, "water hammer");
        const bool surge = scene.gateClosed >= 1 && scene.intakeClosed < 1 && scene.coverOut == 0
            && (scene.pressure > art::pressure::coverLimit || scene.boltsBroken > 0);
        surging += surge;
        EXPECT_EQ(hammer != all.end(), surge);
        // Its card's nearest corner, not its middle, as the two lines of its cause make it wide.
        if (hammer != all.end()) {
            const QRectF card = art::tagCard(*hammer);
            const QPointF near(std::clamp(art::layout::gaugeCentre.x(), card.left(), card.right()),
                std::clamp(art::layout::gaugeCentre.y(), card.top(), card.bottom()));
            const QPointF off = near - art::layout::gaugeCentre;
            EXPECT_LT(std::hypot(off.x(), off.y()) - art::layout::gaugeRadius, 20)
                << "the surge is named far from the gauge";
        }
    }
    EXPECT_GE(surging, 3);
}

// Once the cover is open the two accidents part for a reason the tags say: with the outlet open the
// water is named running away through it, with the outlet shut the water is said to have no way
// out but up, while the intake still lets the reservoir in.
TEST(Tags, SayWhereTheWaterGoesOnceTheCoverIsOpen)
{
    int open = 0;
    int shut = 0;
    for (int n = 9; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (s.coverOut <= 0 || s.intakeClosed >= 1)
            continue;
        SCOPED_TRACE(n);
        const std::vector<art::Tag> all = art::tags(s);
        const auto says = [&](const QString& words) {
            return std::any_of(all.begin(), all.end(), [&](const art::Tag& t) { return t.text.contains(words); });
        };
        const bool outletShut = s.gateClosed >= 1;
        (outletShut ? shut : open)++;
        EXPECT_EQ(says("вода уходит"), !outletShut);
        EXPECT_EQ(says("стока нет"), outletShut);
        EXPECT_EQ(says("вверх"), outletShut) << "where the water goes instead";
    }
    EXPECT_GT(open, 0);
    EXPECT_GT(shut, 0);
}

// «Крышка» names the cover, not the gauge: in every frame its card keeps well away from the gauge's
// dial and from the card naming the cover's limit on it, and neither it nor its leader lies over the
// conduit.
TEST(Tags, CoversNameStandsApartFromTheGaugeAndOffTheConduit)
{
    QPainterPathStroker wide;
    wide.setWidth(art::layout::conduitWidth + 2 * art::layout::conduitWall);
    const QPainterPath conduit = wide.createStroke(art::layout::conduitPath());
    const auto gap = [](const QRectF& a, const QRectF& b) {
        const double dx = std::max({ 0.0, b.left() - a.right(), a.left() - b.right() });
        const double dy = std::max({ 0.0, b.top() - a.bottom(), a.top() - b.bottom() });
        return std::hypot(dx, dy);
    };
    const QRectF dial(art::layout::gaugeCentre - QPointF(art::layout::gaugeRadius, art::layout::gaugeRadius),
        art::layout::gaugeCentre + QPointF(art::layout::gaugeRadius, art::layout::gaugeRadius));
    int named = 0;
    // The frames, then the start picture (-1).
    for (int n = 0; n <= art::frameCount; ++n) {
        const int frame = n < art::frameCount ? n : -1;
        SCOPED_TRACE(frame);
        for (const art::Tag& tag : art::tags(frame < 0 ? art::startScene() : art::frameScene(frame))) {
            if (tag.part != "cover")
                continue;
            ++named;
            const QRectF card = art::tagCard(tag);
            EXPECT_GE(gap(card, art::limitCard()), 20) << "the cover's name stands by the gauge's limit";
            EXPECT_GE(gap(card, dial), 20) << "the cover's name stands by the gauge";
            EXPECT_FALSE(conduit.intersects(card)) << "the cover's name lies over the conduit";
            EXPECT_FALSE(conduit.intersects(leader(tag))) << "the cover's leader crosses the conduit";
        }
    }
    EXPECT_EQ(named, art::frameCount + 1);
}

// «Ротор» never covers the rotor it names, and its card never jitters after it: it stands in one place at
// home, one while the rotor is flung out and one once it lies still, moving only in a frame the rotor moves,
// and its leader always ends on the rotor. Lying still, out of its pit, the rotor says it was torn out, and
// only then. From the frame the rotor lifts off, a card of its own names the broken shaft, its leader
// ending on the stump's torn top and crossing nothing of the rotor on its way.
TEST(Tags, RotorAndItsBrokenShaftStayNamed)
{
    const auto named = [](const art::Scene& s, const QString& part) {
        for (const art::Tag& tag : art::tags(s))
            if (tag.part == part)
                return std::optional<art::Tag>(tag);
        return std::optional<art::Tag>();
    };
    // How far a point is from a closed outline: none inside it.
    const auto distance = [](const QPolygonF& outline, const QPointF& dot) {
        double off = outline.containsPoint(dot, Qt::OddEvenFill) ? 0 : 1e9;
        for (int i = 0; i + 1 < outline.size(); ++i) {
            const QLineF side(outline[i], outline[i + 1]);
            const double along = std::clamp(
                QPointF::dotProduct(dot - side.p1(), side.p2() - side.p1()) / (side.length() * side.length()), 0.0,
                1.0);
            off = std::min(off, QLineF(dot, side.pointAt(along)).length());
        }
        return off;
    };
    int stillOut = 0;
    for (const auto& [first, last] : { std::pair { 1, 8 }, std::pair { 9, 33 }, std::pair { 34, 68 } }) {
        std::vector<QPointF> places;
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene now = art::frameScene(n);
            const std::optional<art::Tag> tag = named(now, "rotor");
            ASSERT_TRUE(tag.has_value());
            const QRectF card = art::tagCard(*tag);
            const QPolygonF outline = art::motion::rotorOutline(now);
            QPainterPath rotor;
            rotor.addPolygon(outline);
            EXPECT_FALSE(rotor.intersects(card)) << "the rotor's name covers the rotor";
            EXPECT_LE(distance(outline, tag->anchor), 1) << "the rotor's leader ends off the rotor";
            const art::Scene was = art::frameScene(n == first ? n : n - 1);
            const bool lyingOut
                = now.rotorOut > 0 && outline == art::motion::rotorOutline(art::frameScene(art::frameCount - 1));
            stillOut += lyingOut;
            EXPECT_EQ(tag->text.toStdString(), lyingOut ? "Ротор\nвырван" : "Ротор");
            const std::optional<art::Tag> shaft = named(now, "shaft");
            EXPECT_EQ(shaft.has_value(), now.rotorOut > 0) << "the broken shaft is named, or not, out of turn";
            if (shaft) {
                EXPECT_EQ(shaft->text.toStdString(), "Вал оборван");
                QPolygonF stump = art::motion::shaftOutline(now);
                stump << stump.first();
                EXPECT_LE(distance(stump, shaft->anchor), 1) << "the leader ends off the broken shaft";
                EXPECT_LE(shaft->anchor.y(), art::motion::stumpTop() + 4) << "the leader ends off the torn top";
                EXPECT_FALSE(rotor.intersects(leader(*shaft))) << "the leader to the break crosses the rotor";
            }
            // Its place is its top's middle: the card grows a line down as its words change.
            const auto place = [](const QRectF& r) { return QPointF(r.center().x(), r.top()); };
            if (places.empty() || places.back() != place(card))
                places.push_back(place(card));
            if (n == first)
                continue;
            if (place(art::tagCard(*named(was, "rotor"))) != place(card)) {
                EXPECT_NE(art::motion::rotorOutline(was), outline) << "the rotor's name moves on its own";
            }
        }
        EXPECT_LE(places.size(), 3U) << "the rotor's name moves " << places.size() - 1 << " times";
    }
    EXPECT_GT(stillOut, 0) << "the rotor is never seen lying still out of its pit";
}

// The shut outlet gate says there is no way out past it exactly while water stands behind it in the
// picture of an accident, whatever the intake does: it drops the words neither while the flood stands in
// the hall nor once the intake is down; at rest and ready the water held is no alarm, and the drained,
// stopped unit has no water there to hold.
TEST(Tags, OutletSaysNoWayOutWhileWaterStandsBehindIt)
{
    const QPoint behind(static_cast<int>(art::layout::gateX) - 20, static_cast<int>(art::layout::channelY));
    int held = 0;
    for (int n = -1; n < art::frameCount; ++n) {
        const art::Scene s = n < 0 ? art::startScene() : art::frameScene(n);
        SCOPED_TRACE(n < 0 ? "start picture" : "frame " + std::to_string(n));
        const QImage picture = n < 0 ? art::renderScene(s) : loadFrame(n);
        const bool standing = s.gateClosed >= 1 && isWater(picture.pixel(behind)) && !s.ready;
        held += standing;
        const std::vector<art::Tag> all = art::tags(s);
        const auto outlet = tagOf(all, "outlet gate");
        ASSERT_NE(outlet, all.end());
        EXPECT_EQ(outlet->text.contains("стока нет"), standing) << outlet->text.toStdString();
    }
    EXPECT_GE(held, 30);
}

// Cards read apart: each keeps a clear gap from every other, from the card naming the cover's limit, from
// the key and from the power sign, however far its words grow it. Two cards closer read as one sentence.
TEST(Tags, CardsKeepAClearGap)
{
    constexpr double gap = 6;
    const auto apart = [](const QRectF& a, const QRectF& b) {
        return !a.adjusted(-gap + 0.01, -gap + 0.01, gap - 0.01, gap - 0.01).intersects(b);
    };
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const std::vector<art::Tag> all = art::tags(scene);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QRectF card = art::tagCard(all[i]);
            const std::string name = all[i].text.toStdString();
            EXPECT_TRUE(apart(card, art::layout::legend)) << name << " presses against the key";
            EXPECT_TRUE(apart(card, art::powerSignCard(scene))) << name << " presses against the power sign";
            EXPECT_TRUE(apart(card, art::limitCard())) << name << " presses against the limit's card";
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_TRUE(apart(card, art::tagCard(all[j]))) << name << " and " << all[j].text.toStdString();
        }
    }
}

// The intake gate comes down in the accidents with nothing in sight lowering it: while it does, its tag
// says it is shut off in an emergency, and never else; and why it comes down no faster, as a gate
// dropped on running water would stop it with a water hammer of its own.
TEST(Tags, IntakeSaysItClosesInAnEmergency)
{
    int closing = 0;
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const bool moving = scene.intakeClosed > 0 && scene.intakeClosed < 1;
        closing += moving;
        for (const art::Tag& tag : art::tags(scene))
            if (tag.part == "intake gate") {
                EXPECT_EQ(tag.text.contains("аварийно"), moving) << tag.text.toStdString();
                EXPECT_EQ(tag.text.contains("без\nгидроудара"), moving) << tag.text.toStdString();
            }
    }
    EXPECT_GE(closing, 4) << "the intake gate is never seen closing";
}

// The outlet gate coming down on the running unit says why it does, the only cause in sight: it closes by
// mistake, from its second step down for as long as it moves; once shut, that there is no way out.
TEST(Tags, OutletSaysItClosesByMistake)
{
    struct Row {
        int frame;
        const char* last;
    };
    for (const Row& row : { Row { 1, "открыт" }, Row { 34, "закрывается" }, Row { 35, "закрывается\nошибочно" },
             Row { 36, "закрывается\nошибочно" }, Row { 37, "закрывается\nошибочно" },
             Row { 38, "закрыт —\nстока нет" }, Row { 60, "закрыт —\nстока нет" }, Row { 20, "открыт" } }) {
        SCOPED_TRACE(row.frame);
        const std::vector<art::Tag> all = art::tags(art::frameScene(row.frame));
        const auto outlet = tagOf(all, "outlet gate");
        ASSERT_NE(outlet, all.end());
        EXPECT_EQ(outlet->text.toStdString(), "Выходной\nзатвор\n" + std::string(row.last));
    }
    for (const auto& [picture, scene] : everyPicture())
        for (const art::Tag& tag : art::tags(scene))
            if (tag.text.contains("ошибочно")) {
                EXPECT_TRUE(scene.gateClosed > 0 && scene.gateClosed < 1 && scene.power > 0)
                    << picture << ": a mistake named where the outlet does not close on the running unit";
            }
}

// A flood that passes the cover's limit is named beside the gauge as more than the unit is built for, from
// the frame it holds the reading over the limit; once the cover has gone, with the gauge falling, the
// words say what the flood did, for as long as it stands: the cause stays in sight with its outcome,
// and no words speak of a reading over the limit that the needle no longer shows.
TEST(Tags, FloodOverTheLimitIsBeyondDesign)
{
    int over = 0;
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const bool beyond = (scene.inflow > 0 || scene.headLevel > 0)
            && (scene.coverOut > 0 || scene.pressure > art::pressure::coverLimit);
        over += beyond;
        const std::vector<art::Tag> all = art::tags(scene);
        const auto named = tagOf(all, "flood");
        EXPECT_EQ(named != all.end(), beyond);
        if (named != all.end()) {
            EXPECT_EQ(named->text.contains("выше\nрасчётного"), scene.pressure > art::pressure::coverLimit)
                << "over the limit is said while the gauge reads under it, or not said while it reads over";
            EXPECT_EQ(named->text.contains("сорвал"), scene.coverOut > 0)
                << "what the flood did is told too soon or not at all";
            EXPECT_EQ(named->text.contains("напор"), scene.coverOut > 0)
                << "what tore the cover off is not the head the gauge showed";
        }
        if (named != all.end()) {
            const QPointF off = named->centre - art::layout::gaugeCentre;
            EXPECT_LT(std::hypot(off.x(), off.y()), 100) << "the flood's excess is named far from the gauge";
        }
    }
    EXPECT_GE(over, 4);
    // Named for as long as the flood itself is.
    for (const int n : { 21, 27, 33 }) {
        const std::vector<art::Tag> all = art::tags(art::frameScene(n));
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const art::Tag& t) { return t.part == "flood"; }))
            << "the flood's excess goes unnamed in " << n;
    }
}

// «Генератор»'s leader ends on the housing's steel wall in every frame, beside the stator and well off
// its corners, whatever floods, flies or drains around it.
TEST(Tags, GeneratorsLeaderEndsOnTheHousingsWall)
{
    using namespace art::layout;
    for (int n = 0; n < art::frameCount; ++n) {
        SCOPED_TRACE(n);
        const std::vector<art::Tag> all = art::tags(art::frameScene(n));
        const auto generator = tagOf(all, "generator");
        ASSERT_NE(generator, all.end());
        const QPointF end = generator->anchor;
        EXPECT_GE(std::min(end.y() - pit.top(), pit.bottom() - end.y()), 20) << "the leader ends at a corner";
        const QImage frame = loadFrame(n);
        for (const int dy : { -5, 5 }) {
            const QPoint wall(static_cast<int>(end.x()) - 2, static_cast<int>(end.y()) + dy);
            EXPECT_TRUE(nearColour(frame.pixel(wall), art::palette::steel, 20))
                << "no steel at " << wall.x() << ", " << wall.y();
        }
    }
}

// The red arrows pushing up keep clear of every card, so none reads as pointing at a name.
TEST(Tags, RedArrowsKeepClearOfTheCards)
{
    constexpr double gap = 4;
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const std::vector<art::Tag> all = art::tags(scene);
        for (const QPolygonF& arrow : art::motion::pressureArrows(scene)) {
            QPainterPath shape;
            shape.addPolygon(arrow);
            for (const art::Tag& tag : all)
                EXPECT_FALSE(shape.intersects(art::tagCard(tag).adjusted(-gap, -gap, gap, gap)))
                    << "a red arrow by " << tag.text.toStdString();
        }
    }
}

// No leader's dot sits on a bolt: the red cross of a snapped one must stay in sight.
TEST(Tags, NoDotOnABolt)
{
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        for (const QPointF& bolt : art::motion::boltsAt(scene))
            for (const art::Tag& tag : art::tags(scene))
                EXPECT_GE(std::hypot(tag.anchor.x() - bolt.x(), tag.anchor.y() - bolt.y()), art::boltClearance)
                    << tag.text.toStdString() << " covers a bolt";
    }
}

// «Крышка»'s leader ends on one of the halves in every frame, seated or broken loose, never where the
// cover was, and on a part of it in sight.
TEST(Tags, CoversLeaderEndsOnAHalf)
{
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const std::vector<art::Tag> all = art::tags(scene);
        const auto cover = tagOf(all, "cover");
        if (cover == all.end())
            continue;
        const auto halves = art::motion::coverPoses(scene);
        EXPECT_TRUE(std::any_of(halves.begin(), halves.end(),
            [&](const art::motion::Pose& half) {
                QPainterPath outline;
                outline.addPolygon(art::motion::coverHalf(half));
                return outline.contains(cover->anchor)
                    || outline.intersects(QRectF(cover->anchor - QPointF(1, 1), QSizeF(2, 2)));
            }))
            << "the leader ends off both halves at " << cover->anchor.x() << ", " << cover->anchor.y();
        // On a part of it in sight: not where it passes behind the stator, the housing, the rotor or the
        // water bearing the rotor up.
        QPainterPath hiding = art::layout::housing();
        hiding.addPolygon(art::motion::rotorOutline(scene));
        hiding.addRect(art::motion::column(scene));
        EXPECT_FALSE(hiding.intersects(QRectF(cover->anchor - QPointF(2, 2), QSizeF(4, 4))))
            << "the leader ends where the half is hidden, at " << cover->anchor.x() << ", " << cover->anchor.y();
    }
}

// The cover is named in the textbook's words, and while it is seated its card stands in the hall just
// above the floor on a short leader down to it: a card up under the dome on a long leader reads as
// naming the roof. Torn off its seat, the cover stays by the pit, and so does its name, a step at most
// from where it stood.
TEST(Tags, CoversNameStandsByTheSeatedCover)
{
    const std::vector<art::Tag> still = art::tags(art::frameScene(1));
    const auto seatedAt = tagOf(still, "cover");
    ASSERT_NE(seatedAt, still.end());
    int seated = 0;
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const std::vector<art::Tag> all = art::tags(scene);
        const auto cover = tagOf(all, "cover");
        ASSERT_NE(cover, all.end());
        EXPECT_EQ(cover->text.toStdString(), "Крышка\nтурбины");
        EXPECT_LE(QLineF(cover->centre, seatedAt->centre).length(), 12)
            << "the card leaves the place it stood at by the seated cover";
        if (scene.coverOut > 0)
            continue;
        ++seated;
        const QRectF card = art::tagCard(*cover);
        EXPECT_GT(card.top(), art::layout::hall.top()) << "the card stands up under the dome";
        EXPECT_LT(card.bottom(), art::layout::floorY) << "the card stands below the floor";
        EXPECT_LE(QLineF(cover->anchor, cover->centre).length(), 110) << "the leader runs a long way";
    }
    EXPECT_GT(seated, 20);
}

// The door is named as the hall's own, its leader ending in the hall's right wall or on the leaf swung
// out of it, so it never reads as a door frame standing free; once the flood has pushed it open, it says
// so, as the gates say theirs.
TEST(Tags, DoorIsNamedAsTheHalls)
{
    using namespace art::layout;
    int burst = 0;
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const std::vector<art::Tag> all = art::tags(scene);
        const auto door = tagOf(all, "door");
        ASSERT_NE(door, all.end());
        burst += scene.doorOpen;
        EXPECT_EQ(door->text.toStdString(), scene.doorOpen ? "Дверь зала выбита" : "Дверь зала");
        EXPECT_GE(door->anchor.x(), hall.right() - wallThickness);
        EXPECT_LE(door->anchor.x(), hall.right() + 14);
        EXPECT_GT(door->anchor.y(), doorTop);
        EXPECT_LT(door->anchor.y(), floorY - floodSill);
    }
    EXPECT_GT(burst, 0) << "the door is never seen pushed open";
}

// Where run C shows an outcome with no cause in sight, the tag says why: the surge of the outlet shut on
// running water, and the rotor's shaft pulled apart as it is carried up and once it lies torn out of its
// seat.
// Elsewhere the rotor keeps its plain name.
TEST(Tags, SayWhy)
{
    struct Row {
        int frame;
        const char* part;
        const char* text;
    };
    for (const Row& row : { Row { 38, "water hammer", "гидроудар: поток резко\nостановлен затвором" },
             Row { 45, "water hammer", "гидроудар: поток резко\nостановлен затвором" }, Row { 46, "rotor", "Ротор" },
             Row { 47, "shaft", "Вал оборван" }, Row { 68, "shaft", "Вал оборван" },
             Row { 68, "rotor", "Ротор\nвырван" }, Row { 33, "rotor", "Ротор" }, Row { 1, "rotor", "Ротор" } }) {
        SCOPED_TRACE(row.frame);
        const std::vector<art::Tag> all = art::tags(art::frameScene(row.frame));
        const auto tag = tagOf(all, row.part);
        ASSERT_NE(tag, all.end()) << "no tag names the " << row.part;
        EXPECT_EQ(tag->text.toStdString(), row.text);
    }
}

// The runner turning faster than in service, its blades' step grown, is said to race on the turbine's
// card, exactly while it does: a bigger step alone reads as a drawing's fault.
TEST(Tags, TurbineSaysItRacesWhileFasterThanInService)
{
    int racing = 0;
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const std::vector<art::Tag> all = art::tags(scene);
        const auto turbine = tagOf(all, "turbine");
        ASSERT_NE(turbine, all.end());
        racing += scene.rotorSpeed > 1;
        EXPECT_EQ(turbine->text.contains("разгон"), scene.rotorSpeed > 1) << turbine->text.toStdString();
    }
    EXPECT_GT(racing, 0) << "the runner never races";
}

// No card hides a number of the gauge's scale: a dial without its numbers cannot be read.
TEST(Tags, LeaveTheDialsNumbersInSight)
{
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        for (const art::Tag& tag : art::tags(scene))
            for (const art::layout::DialNumber& number : art::layout::dialNumbers())
                EXPECT_FALSE(art::tagCard(tag).intersects(number.box))
                    << tag.text.toStdString() << " hides the " << number.text.toStdString();
    }
}

// The gauge's reading is printed in figures as the needle shows it, in bar to a tenth with the decimal
// comma, on a plate no tag hides; the plate shows the figures of its own frame.
TEST(Tags, GaugeReadingSaysWhatTheNeedleShows)
{
    const QRectF plate = art::readingCard();
    const QFontMetricsF metrics(art::dialFont());
    const QLocale russian(QLocale::Russian);
    for (const auto& [picture, scene] : everyPicture()) {
        SCOPED_TRACE(picture);
        const QString text = art::readingText(scene);
        ASSERT_TRUE(text.endsWith(" бар")) << text.toStdString();
        const QString figures = text.chopped(4);
        EXPECT_EQ(figures.indexOf(','), figures.size() - 2) << "not one decimal after a comma: " << text.toStdString();
        bool number = false;
        const double bar = russian.toDouble(figures, &number);
        ASSERT_TRUE(number) << text.toStdString();
        EXPECT_NEAR(bar, 10 * (scene.conduitFull ? scene.pressure : 0), 0.05 + 1e-9);
        EXPECT_LE(metrics.horizontalAdvance(text), plate.width() - 4) << text.toStdString() << " overflows its plate";
        for (const art::Tag& tag : art::tags(scene)) {
            QPainterPath covered = leader(tag);
            covered.addRect(art::tagCard(tag));
            EXPECT_FALSE(covered.intersects(plate)) << tag.text.toStdString() << " hides the reading";
        }
    }
    // Frames reading alike show alike plates, frames reading otherwise differ on them.
    const auto platePixels = [&](int n) { return loadFrame(n).copy(plate.toAlignedRect()); };
    for (const auto& [a, b] : { std::pair { 1, 2 }, std::pair { 1, 12 }, std::pair { 0, 1 }, std::pair { 12, 40 } }) {
        SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
        const bool alike = art::readingText(art::frameScene(a)) == art::readingText(art::frameScene(b));
        EXPECT_EQ(platePixels(a) == platePixels(b), alike);
    }
}

// «Турбина» names the wheel, not its casing: the leader's dot sits on the runner, whose steel shows on
// both sides of it in every frame.
TEST(Tags, TurbinesLeaderEndsOnTheRunner)
{
    for (int n = 0; n < art::frameCount; ++n) {
        SCOPED_TRACE(n);
        const std::vector<art::Tag> all = art::tags(art::frameScene(n));
        const auto turbine = tagOf(all, "turbine");
        ASSERT_NE(turbine, all.end());
        const QImage frame = loadFrame(n);
        // The runner's dark steel, its lighter bands, or the edge between the two as they turn.
        const auto runnerSteel = [](QRgb pixel) {
            const auto between = [](int value, int dark, int light) { return value >= dark - 8 && value <= light + 8; };
            const QColor dark = art::palette::runner;
            const QColor light = art::palette::steel;
            return between(qRed(pixel), dark.red(), light.red()) && between(qGreen(pixel), dark.green(), light.green())
                && between(qBlue(pixel), dark.blue(), light.blue());
        };
        for (const int dx : { -5, 5 }) {
            const QPoint beside = turbine->anchor.toPoint() + QPoint(dx, 0);
            const QRgb pixel = frame.pixel(beside);
            EXPECT_TRUE(runnerSteel(pixel))
                << "no runner at " << beside.x() << ", " << beside.y() << ": " << QColor(pixel).name().toStdString();
        }
    }
}

// The jet arching out of the pit over the floor is named in every frame it plays, its leader ending on
// the jet's crest: unnamed, it read as a leak of its own, not the turbine's water let up.
TEST(Tags, JetOverTheFloorIsNamed)
{
    int jetting = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene scene = art::frameScene(n);
        const std::vector<art::motion::Stream> jets = art::motion::jets(scene);
        if (jets.empty())
            continue;
        SCOPED_TRACE(n);
        ++jetting;
        // The one reaching farthest right, past the pit's edge, over the floor.
        const auto arching = std::max_element(jets.begin(), jets.end(),
            [](const auto& a, const auto& b) { return a.path.boundingRect().right() < b.path.boundingRect().right(); });
        ASSERT_GT(arching->path.boundingRect().right(), art::layout::pit.right()) << "no jet over the floor";
        QPainterPathStroker stroker;
        stroker.setWidth(arching->width);
        const QPainterPath water = stroker.createStroke(arching->path);
        const QRectF crest = arching->path.boundingRect();
        const std::vector<art::Tag> all = art::tags(scene);
        const bool named = std::any_of(all.begin(), all.end(), [&](const art::Tag& tag) {
            return tag.text.contains("вода") && water.contains(tag.anchor) && tag.anchor.y() < crest.top() + 6;
        });
        EXPECT_TRUE(named) << "the jet over the floor has no name on its crest";
    }
    EXPECT_GT(jetting, 0) << "no picture plays a jet";
}
