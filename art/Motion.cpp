// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Motion.h"

#include "art/Layout.h"
#include "art/Periodic.h"
#include "art/Pressure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include <QPainterPathStroker>
#include <QTransform>

namespace art::motion {

using namespace layout;

namespace {

// Where the left half is at each seventh of its way, the right one its mirror image across the shaft; the
// runs key the way to whole sevenths, one a frame. Burst open at its middle, the cover's halves are thrown
// up and apart the way the water pushes, their inner ends leading, out to the pit's walls over two steps,
// the outer end against the wall. With the rotor lifted away a half goes on up, lifted whole, until its
// top jams under the stator's inner corner.
// Its tilt runs one way all along, from the burst at its middle on to the jam, so no frame shows it flat
// between two tilted ones, and it stays clear of the shaft and of the rotor's way up between the stators.
constexpr std::array<Pose, 8> coverFlight { { { 271, 293, 0 }, { 260.5, 279.1, -9.5 }, { 255.5, 275.5, -12 },
    { 255.5, 273.6, -14 }, { 255.5, 273.6, -14 }, { 255.5, 273.6, -14 }, { 255.5, 273.6, -14 },
    { 255.5, 273.6, -14 } } };
// The rotor at home stops a half's inner end at its underside right over it, its foot on the pit's floor, as
// it is at the first key: it gets no higher, only on out to the wall.
constexpr double underRotorKey = 1;

// Where the left half comes to lie once nothing holds it up any more, the right one its mirror image: flat
// on the pit's floor, the seat's lip it came off, its outer end by the wall and clear under the stator, its
// inner end reaching out over the opening.
constexpr Pose halfDown { 258, pit.bottom() - coverThickness / 2, 0 };
// Torn a little above the cover's seat, the stump stands no higher than the halves lying beside it.
constexpr double shaftBreak = coverSeat.top() - 6;

// The rotor turned `turn` degrees anticlockwise about the corner it tumbles over, its underside's left one,
// which stands on the hall floor's level at `x`.
Pose tumbled(double x, double turn)
{
    const double a = turn * std::numbers::pi / 180;
    const double halfWide = rotorHome.width() / 2;
    const double halfHigh = rotorHome.height() / 2;
    return { x + halfWide * std::cos(a) - halfHigh * std::sin(a),
        floorY - halfWide * std::sin(a) - halfHigh * std::cos(a), -turn };
}

// The rotor's way out, one key a frame. The water first just lifts it off its torn shaft, so the break
// shows before it is carried away; then it drives it straight up, slowing as the column's push gives out,
// and it rises only while the column still carries it, clear of the pit's mouth. In the frame the push ends
// the last of the water rushing out over the pit's right side tips it that way: it tumbles over its left
// corner, which never leaves the floor's level, out across the pit's mouth onto the hall floor beside it,
// turning a little further every frame, its top kept clear of the gauge's limit card, until it stands on its
// side, the whole of it flat on the concrete between the pit's rim and the outlet gate's rails, which it
// leans against. Stood on its side there, it is plainly out of its pit and can go no further.
const std::array<Pose, rotorKeys>& rotorFlight()
{
    static const std::array<Pose, rotorKeys> flight = [] {
        const double rails = gateLegs().boundingRect().left();
        return std::array<Pose, rotorKeys> { { { 300, 245, 0 }, { 300, 239, 0 }, { 300, 224, 0 }, { 300, 209, 0 },
            { 300, 197, 0 }, { 300, 189, 0 }, { 300, 184.5, 0 }, tumbled(279, 5), tumbled(299, 12), tumbled(320, 21),
            tumbled(342, 33), tumbled(361, 45), tumbled(380, 60), tumbled(400, 75),
            { rails - rotorHome.height() / 2, floorY - rotorHome.width() / 2, -90 } } };
    }();
    return flight;
}

Pose poseAt(std::span<const Pose> flight, double t)
{
    const double along = std::clamp(t, 0.0, 1.0) * static_cast<double>(flight.size() - 1);
    const auto from = std::min(static_cast<std::size_t>(along), flight.size() - 2);
    const double u = along - static_cast<double>(from);
    const Pose& a = flight[from];
    const Pose& b = flight[from + 1];
    return { std::lerp(a.x, b.x, u), std::lerp(a.y, b.y, u), std::lerp(a.angle, b.angle, u) };
}

QTransform rotorTilt(const Scene& s)
{
    const Pose pose = rotorPose(s);
    QTransform tilt;
    tilt.translate(pose.x, pose.y);
    tilt.rotate(pose.angle);
    tilt.translate(-pose.x, -pose.y);
    return tilt;
}

QTransform placed(const Pose& pose)
{
    QTransform place;
    place.translate(pose.x, pose.y);
    place.rotate(pose.angle);
    return place;
}

QPolygonF upArrow(double x, double bottom, double tip, double strength)
{
    const double half = 2 + 3 * strength;
    const double head = 5 + 5 * strength;
    const double neck = tip + 1.4 * head;
    return { { x - half, bottom }, { x - half, neck }, { x - head, neck }, { x, tip }, { x + head, neck },
        { x + half, neck }, { x + half, bottom } };
}

// Out of the opening the cover left, up under the rotor's side and up the gap between it and the stator,
// out of the pit's mouth right beside the rotor, well in from the pit's wall: rising along the wall it read
// as a leak in it. The right one arches on over the hall floor, well out from the pit. `reach` scales the
// arch, so a fan of them spreads.
QPainterPath jetPath(int side, double spray, double reach)
{
    const double gap = shaftX + side * (rotorHome.width() / 2 + 1.5);
    const double beside = shaftX + side * 30;
    const double under = rotorHome.bottom() + 6;
    QPainterPath path({ beside, throat.bottom() });
    path.lineTo(beside, under);
    path.quadTo({ gap, under }, { gap, rotorHome.bottom() });
    // The left one wells up its gap only to the pit's mouth, under the gauge and the cover's name
    // standing over it, where it runs off into the flood.
    if (side < 0) {
        path.lineTo(gap, floorY + 6);
        return path;
    }
    const double across = (32 + 28 * spray) * reach;
    const double rise = (26 + 26 * spray) * reach;
    path.lineTo(gap, floorY);
    path.quadTo({ gap + 0.6 * across, floorY - 2 * rise }, { gap + across, floorY });
    return path;
}

QPainterPath stroked(const QPainterPath& path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

QPainterPath line(const QLineF& stem)
{
    QPainterPath path(stem.p1());
    path.lineTo(stem.p2());
    return path;
}

QPainterPath area(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

} // namespace

QRectF intakeGate(const Scene& s)
{
    const double open = conduitMouthY - conduitWidth / 2 - 2 - intakeHeight;
    const double top = std::lerp(open, conduitMouthY - intakeHeight / 2, s.intakeClosed);
    return { intakeX, top, intakeWidth, intakeHeight };
}

double gateTop(const Scene& s)
{
    return std::lerp(gateOpenTop, gateClosedTop, s.gateClosed);
}

QRectF gate(const Scene& s)
{
    return { gateX, gateTop(s), gateWidth, gateHeight };
}

double outflowBlocked(const Scene& s)
{
    const double edge = gateTop(s) + gateHeight;
    const double top = channelY - conduitWidth / 2;
    return std::clamp((edge - top) / (gateClosedTop + gateHeight - top), 0.0, 1.0);
}

QLineF intakeStem(const Scene& s)
{
    const double middle = intakeX + intakeWidth / 2;
    return { middle, hoist.bottom(), middle, intakeGate(s).top() };
}

QLineF gateStem(const Scene& s)
{
    const double middle = gateX + gateWidth / 2;
    return { middle, gateHoist.bottom(), middle, gateTop(s) };
}

Pose rotorPose(const Scene& s)
{
    return poseAt(rotorFlight(), s.rotorOut);
}

double rotorWay(int frames, int pushFrames)
{
    // The first key, just lifting it off its shaft, takes one frame whatever the push; the rest of the
    // ride stretches or shrinks to the frames the push lasts.
    const auto rest = static_cast<double>(std::max(pushFrames - 2, 1));
    const double key = frames <= 1 ? frames
        : frames < pushFrames      ? 1 + (ridingKeys - 1) * (frames - 1) / rest
                                   : ridingKeys + frames - pushFrames + 1;
    return std::clamp(key / (rotorKeys - 1), 0.0, 1.0);
}

QRectF rotorBody(const Scene& s)
{
    const Pose pose = rotorPose(s);
    return rotorHome.translated(pose.x - rotorHome.center().x(), pose.y - rotorHome.center().y());
}

QRectF rotorRect(const Scene& s)
{
    return rotorTilt(s).mapRect(rotorBody(s));
}

QPolygonF rotorOutline(const Scene& s)
{
    return rotorTilt(s).map(QPolygonF(rotorBody(s)));
}

double stumpTop()
{
    return shaftBreak;
}

QPolygonF shaftOutline(const Scene& s)
{
    if (s.rotorOut <= 0) {
        const QRectF body = rotorBody(s);
        const QRectF shaft(body.center().x() - shaftWidth / 2, body.bottom(), shaftWidth, shaftLength);
        return rotorTilt(s).map(QPolygonF(shaft));
    }
    // Torn out, the rotor pulls its shaft apart: the stump stays standing on the runner's hub, its top
    // jagged, and nothing of it rises with the rotor.
    const double top = shaftBreak;
    const double half = shaftWidth / 2;
    QPolygonF shaft;
    for (int i = 0; i <= 4; ++i)
        shaft << QPointF(shaftX - half + i * half / 2, top + (i % 2 == 0 ? 0 : 3));
    const double hub = rotorHome.bottom() + shaftLength;
    shaft << QPointF(shaftX + half, hub) << QPointF(shaftX - half, hub);
    return shaft;
}

std::array<Pose, 2> coverPoses(const Scene& s)
{
    // A seated cover jumps under pressure; a torn-off one has left its seat for good.
    const double lift = s.coverOut == 0 ? s.coverLift : 0;
    const double crack = s.coverOut == 0 ? s.coverCrack : 0;
    // Cracking, each half turns up about its outer end, opening a gap at the middle.
    const double turn = std::asin(crack / coverLength) * 180 / std::numbers::pi;
    // Once the rotor falls, the water that held the halves jammed falls away with it, and they drop flat
    // onto the floor beside the opening, ready under it before it lands.
    // Where the rotor stays at home, they sink as the pit drains under them instead.
    const double rotorFalls
        = std::clamp((s.rotorOut * static_cast<double>(rotorFlight().size() - 1) - ridingKeys) / 2, 0.0, 1.0);
    const double falling = std::max(rotorFalls, s.coverOut >= 1 ? 1 - s.pitWater : 0.0);
    Pose jammed = poseAt(coverFlight, s.coverOut);
    if (s.rotorOut <= 0) {
        const Pose stopped
            = poseAt(coverFlight, std::min(s.coverOut, underRotorKey / static_cast<double>(coverFlight.size() - 1)));
        jammed.y = stopped.y;
        jammed.angle = stopped.angle;
    }
    const Pose left { std::lerp(jammed.x, halfDown.x, falling), std::lerp(jammed.y, halfDown.y, falling),
        std::lerp(jammed.angle, halfDown.angle, falling) };
    std::array poses { left, Pose { 2 * shaftX - left.x, left.y, -left.angle } };
    poses[0].angle -= turn;
    poses[1].angle += turn;
    for (Pose& pose : poses)
        pose.y -= lift + crack / 2;
    return poses;
}

QPolygonF coverHalf(const Pose& pose)
{
    return placed(pose).map(QPolygonF(QRectF(-coverLength / 2, -coverThickness / 2, coverLength, coverThickness)));
}

std::array<QPointF, boltCount> boltsAt(const Scene& s)
{
    const auto [left, right] = coverPoses(s);
    return { placed(left).map(QPointF(-17, 0)), placed(right).map(QPointF(17, 0)), placed(left).map(QPointF(17, 0)),
        placed(right).map(QPointF(-17, 0)) };
}

bool coverOverOpening(const Scene& s)
{
    return s.coverOut > 0 && s.coverOut * static_cast<double>(coverFlight.size() - 1) <= 1;
}

double pressureArrowStrength(const Scene& s)
{
    // On the seated cover, bold by the time the cover's limit is passed in either accident: what snaps
    // the bolts shows as strong in both. Once the cover is gone the gauge's pressure has gone with it,
    // and only the stream rushing up the pit under the rotor still pushes.
    // None in the green, where the water stands or runs as it should, nor while the water is only
    // tinged: they come in the frame the conduit turns plainly dark, so the two read as one cause.
    if (s.coverOut == 0)
        return pressure::darkness(s.pressure) < plainlyDark
            ? 0
            : std::clamp(
                (s.pressure - pressure::greenEnd) / (pressure::coverLimit + 0.02 - pressure::greenEnd), 0.0, 1.0);
    // Only the water trapped behind the shut outlet still pushes up, under the rotor, until it has
    // carried it off. The gauge reads that push under the green, and the arrows stay plainly smaller
    // than over the limit.
    const double key = s.rotorOut * static_cast<double>(rotorFlight().size() - 1);
    // Where the outlet is open the water runs away through it instead, and the push goes with the cover.
    const bool trapped = s.gateClosed >= 1 && s.intakeClosed < 1;
    return trapped && key <= ridingKeys && (key == 0 || s.pitWater > 0) ? 0.45 : 0;
}

std::vector<QPolygonF> pressureArrows(const Scene& s)
{
    const double strength = pressureArrowStrength(s);
    if (strength <= 0)
        return {};
    // Up from the runner's level in the turbine to the cover's seat, on the cover and its halves
    // breaking loose: the water the runner turns pushes up, nothing from below it. Once the rotor
    // rises, right under it, rising with it, so what lifts it is plain.
    const double bottom = turbineCentre.y();
    const double seat = coverSeat.bottom() + 1;
    const double tip = s.rotorOut > 0 ? rotorRect(s).bottom() + 1 : seat;
    // A weaker push is a shorter arrow as well as a thinner one, so it reads smaller at a glance.
    // Its head stays where it pushes; the foot draws up towards it.
    const double foot = tip + (bottom - seat) * (0.3 + 0.7 * strength);
    return { upArrow(shaftX - 30, foot, tip, strength), upArrow(shaftX + 30, foot, tip, strength) };
}

double reservoirLevel(const Scene& s)
{
    return std::lerp(normalLevel, highLevel, s.headLevel);
}

std::vector<QPolygonF> levelArrows(const Scene& s)
{
    if (s.levelRise <= 0)
        return {};
    const double level = reservoirLevel(s);
    // Left of «Паводок»'s leader, with a gap, so the two never read as one mark.
    return { upArrow(24, level + 16, level - 12, 0.6) };
}

std::vector<QLineF> rain(const Scene& s)
{
    std::vector<QLineF> streaks;
    if (s.inflow <= 0)
        return streaks;
    const double level = reservoirLevel(s);
    constexpr double fall = 30;
    // Clear of the level's arrow in the middle.
    constexpr std::array columns { 9.0, 16.0, 23.0, 46.0, 53.0 };
    // A light rain where the flood sets in, every other streak.
    const std::size_t every = s.inflow < 1 ? 2 : 1;
    for (std::size_t i = 0; i < columns.size(); i += every) {
        const double x = columns[i];
        // Each streak falls by a whole fall in two of the runs' steps; it starts again under the cloud.
        const double at = fraction(s.conduitPhase / 2 + 0.37 * static_cast<double>(i));
        const double top = rainCloud.bottom() + 4 + at * fall;
        const double bottom = std::min(top + 11, level - 2);
        if (bottom > top + 2)
            streaks.emplace_back(x - 2, top, x - 4, bottom);
    }
    return streaks;
}

std::vector<Stream> jets(const Scene& s)
{
    if (s.spray <= 0)
        return {};
    std::vector<Stream> streams;
    for (const double reach : { 0.6, 1.0 })
        for (const int side : { -1, 1 })
            streams.push_back({ jetPath(side, s.spray, reach), reach < 1 ? 3 + 3 * s.spray : 4 + 6 * s.spray });
    return streams;
}

std::vector<QPointF> drops(const Scene& s)
{
    constexpr int perJet = 4;
    std::vector<QPointF> at;
    if (s.spray <= 0)
        return at;
    // Only the right one arches over the floor, and only its arch throws drops off.
    const QPainterPath jet = jetPath(1, s.spray, 1);
    for (int i = 0; i < perJet; ++i) {
        const double t = 0.55 + 0.45 * fraction(s.sprayPhase + static_cast<double>(i) / perJet);
        const double out = 10 * s.spray * std::sin(std::numbers::pi * (t - 0.55) / 0.45);
        at.push_back(jet.pointAtPercent(t) + QPointF(out, -out / 2));
    }
    return at;
}

QRectF column(const Scene& s)
{
    const double key = s.rotorOut * static_cast<double>(rotorFlight().size() - 1);
    if (key <= 0 || key > ridingKeys || s.pitWater <= 0)
        return {};
    return { QPointF(rotorHome.left(), rotorBody(s).center().y()), QPointF(rotorHome.right(), pit.bottom()) };
}

std::vector<Stream> pours(const Scene& s)
{
    std::vector<Stream> streams;
    if (column(s).isEmpty())
        return streams;
    const double surface = floorY - s.hallWater;
    const QPolygonF body = rotorOutline(s);
    // Bottom right and bottom left, as QPolygonF lists a rectangle's corners.
    const std::array corners { std::pair { body[2], 1 }, std::pair { body[3], -1 } };
    for (const auto& [corner, side] : corners) {
        if (corner.y() > surface - 8)
            continue;
        QPainterPath path(corner + QPointF(-side * 3, -1));
        path.quadTo({ corner.x() + side * 12, corner.y() }, { corner.x() + side * 16, surface + 2 });
        streams.push_back({ path, 5 });
    }
    return streams;
}

QPainterPath bypass(const Scene& s)
{
    if (s.coverOut <= 0)
        return {};
    QPainterPath way({ turbineCentre.x() - 36, turbineCentre.y() });
    way.quadTo({ shaftX - 18, turbineCentre.y() }, { shaftX - 18, throat.top() });
    way.lineTo(shaftX - 18, floorY);
    return way;
}

QPainterPath welling(const Scene& s)
{
    const double off = std::clamp(s.rotorOut * static_cast<double>(rotorFlight().size() - 1) - ridingKeys, 0.0, 1.0);
    // The rotor falling back across the pit's mouth plugs it; the water goes on up the walls.
    const QRectF rotor = rotorRect(s);
    if (off <= 0 || s.spray <= 0 || (rotor.top() < floorY && rotor.bottom() > floorY))
        return {};
    const double surface = floorY - s.hallWater;
    QPainterPath mound({ pit.left() + 2, surface + 2 });
    mound.quadTo({ pit.center().x(), surface - 28 * off * s.spray }, { pit.right() - 2, surface + 2 });
    mound.closeSubpath();
    return mound;
}

double tailLevel(const Scene& s)
{
    return tailWater.top() - s.tailRise;
}

double standingLevel(const Scene& s)
{
    if (s.hallWater > 0)
        return floorY - s.hallWater;
    if (s.pitWater > 0)
        return pit.bottom() - pit.height() * s.pitWater;
    return tailLevel(s);
}

double conduitSurface(const Scene& s)
{
    // Shut off from the reservoir and open to the pit, it sinks at a steady pace, as fast as it can
    // run off, to the water it runs out into.
    const double full = conduitMouthY - conduitWidth / 2 - 1;
    if (s.conduitDrain <= 0)
        return full;
    return std::min(std::lerp(full, tailLevel(s), s.conduitDrain), standingLevel(s));
}

double spillWidth(const Scene& s)
{
    return 3 + 5 * spill(s);
}

double spill(const Scene& s)
{
    // The shut door holds the flood however high it stands.
    if (!s.doorOpen)
        return 0;
    return std::clamp((s.hallWater - floodSill) / pourHead, 0.0, 1.0);
}

std::vector<Part> movingParts(const Scene& s)
{
    QPainterPath intake = area(QPolygonF(intakeGate(s)));
    intake.addPath(stroked(line(intakeStem(s)), stemWidth));
    QPainterPath gateTwo = area(QPolygonF(gate(s)));
    gateTwo.addPath(stroked(line(gateStem(s)), stemWidth));

    const QPainterPath rotor = area(rotorOutline(s));
    const QPainterPath shaft = area(shaftOutline(s));
    QPainterPath cover;
    for (const Pose& pose : coverPoses(s))
        cover.addPath(area(coverHalf(pose)));
    QPainterPath arrows;
    for (const QPolygonF& arrow : pressureArrows(s))
        arrows.addPath(area(arrow));
    for (const QPolygonF& arrow : levelArrows(s))
        arrows.addPath(area(arrow));
    QPainterPath flood;
    for (const QLineF& streak : rain(s))
        flood.addPath(stroked(line(streak), 2.5));

    QPainterPath water;
    for (const Stream& jet : jets(s))
        water.addPath(stroked(jet.path, jet.width));
    for (const QPointF& drop : drops(s))
        water.addEllipse(drop, dropRadius, dropRadius);
    water.addRect(column(s));
    water.addPath(welling(s));
    water.addPath(stroked(bypass(s), 3));
    for (const Stream& pour : pours(s))
        water.addPath(stroked(pour.path, pour.width));
    if (spill(s) > 0)
        water.addPath(stroked(spillPath(), spillWidth(s)));

    QPainterPath gauge;
    gauge.addEllipse(gaugeCentre, gaugeRadius, gaugeRadius);

    return { { "intake gate", intake }, { "outlet gate", gateTwo }, { "rotor", rotor }, { "shaft", shaft },
        { "cover", cover }, { "arrows", arrows }, { "water", water }, { "gauge", gauge }, { "rain", flood } };
}

} // namespace art::motion
