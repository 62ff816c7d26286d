// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Motion.h"

#include "art/Layout.h"
#include "art/Periodic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include <QPainterPathStroker>
#include <QTransform>

namespace art::motion {

using namespace layout;

namespace {

// Where a cover half is at each fifth of its flight; the runs key the flight to whole fifths, one a
// frame. The left half swings up about its outer edge into the gap beside the rotor, behind it,
// rises out of the pit and comes to lean against the wall.
constexpr std::array<Pose, 6> leftFlight { { { 271, 293, 0 }, { 267.9, 274.5, -40 }, { 251.3, 261.5, -85 },
    { 248, 205, -95 }, { 226, 160, -115 }, { 216.5, 183.6, -120 } } };
// The right half takes the same way out on its side and lands flat between the pit and Gate 2.
constexpr std::array<Pose, 6> rightFlight { { { 329, 293, 0 }, { 332.1, 274.5, 40 }, { 348.7, 261.5, 85 },
    { 352, 205, 95 }, { 374, 160, 115 }, { 392, 204.5, 180 } } };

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
    const QPointF centre = rotorBody(s).center();
    QTransform tilt;
    tilt.translate(centre.x(), centre.y());
    tilt.rotate(s.rotorTilt);
    tilt.translate(-centre.x(), -centre.y());
    return tilt;
}

QPolygonF upArrow(double x, double bottom, double tip, double strength)
{
    const double half = 2 + 3 * strength;
    const double head = 5 + 5 * strength;
    const double neck = tip + 1.4 * head;
    return { { x - half, bottom }, { x - half, neck }, { x - head, neck }, { x, tip }, { x + head, neck },
        { x + half, neck }, { x + half, bottom } };
}

// Up from the turbine through the opening the cover left, out of the gap beside the rotor and over
// the hall floor. `reach` scales the arch, so a fan of them spreads.
QPainterPath jetPath(int side, double spray, double reach)
{
    const double gap = shaftX + side * (pit.width() / 2 - 9);
    const double across = side * (12 + 30 * spray) * reach;
    const double rise = (30 + 80 * spray) * reach;
    QPainterPath path({ shaftX + side * 30, throat.bottom() });
    path.quadTo({ gap, throat.top() }, { gap, pit.bottom() - 12 });
    path.lineTo(gap, floorY);
    path.quadTo({ gap + 0.3 * across, floorY - 2 * rise }, { gap + across, floorY });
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
    const double top
        = s.intakeOpen ? conduitMouthY - conduitWidth / 2 - 2 - intakeHeight : conduitMouthY - intakeHeight / 2;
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

QLineF intakeStem(const Scene& s)
{
    const double middle = intakeX + intakeWidth / 2;
    return { middle, hoist.bottom(), middle, intakeGate(s).top() };
}

QLineF gateStem(const Scene& s)
{
    const double middle = gateX + gateWidth / 2;
    return { middle, archUnderside(middle), middle, gateTop(s) };
}

QRectF rotorBody(const Scene& s)
{
    return rotorHome.translated(0, -s.rotorLift);
}

QRectF rotorRect(const Scene& s)
{
    return rotorTilt(s).mapRect(rotorBody(s));
}

QPolygonF rotorOutline(const Scene& s)
{
    return rotorTilt(s).map(QPolygonF(rotorBody(s)));
}

QPolygonF shaftOutline(const Scene& s)
{
    const QRectF body = rotorBody(s);
    const QRectF shaft(shaftX - shaftWidth / 2, body.bottom(), shaftWidth, turbineCentre.y() - rotorHome.bottom());
    return rotorTilt(s).map(QPolygonF(shaft));
}

QPointF rotorCrown(const Scene& s)
{
    const QRectF body = rotorBody(s);
    return rotorTilt(s).map(QPointF(body.center().x(), body.top()));
}

std::array<Pose, 2> coverPoses(const Scene& s)
{
    // A seated cover jumps under pressure; a flying one has left its seat for good.
    const double lift = s.coverOut == 0 ? s.coverLift : 0;
    std::array poses { poseAt(leftFlight, s.coverOut), poseAt(rightFlight, s.coverOut) };
    for (Pose& pose : poses)
        pose.y -= lift;
    return poses;
}

QPolygonF coverHalf(const Pose& pose)
{
    QTransform place;
    place.translate(pose.x, pose.y);
    place.rotate(pose.angle);
    return place.map(QPolygonF(QRectF(-coverLength / 2, -coverThickness / 2, coverLength, coverThickness)));
}

std::vector<QPolygonF> pressureArrows(const Scene& s)
{
    if (s.pressure <= 0 || s.coverOut > 0)
        return {};
    return { upArrow(shaftX - 30, turbineCentre.y() + 22, coverSeat.bottom() + 1, s.pressure),
        upArrow(shaftX + 30, turbineCentre.y() + 22, coverSeat.bottom() + 1, s.pressure) };
}

std::vector<QPolygonF> levelArrows(const Scene& s)
{
    const double level = std::lerp(normalLevel, highLevel, s.headLevel);
    if (normalLevel - level < 12)
        return {};
    return { upArrow(30, normalLevel - 2, level + 3, s.headLevel) };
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
    for (const int side : { -1, 1 }) {
        const QPainterPath jet = jetPath(side, s.spray, 1);
        for (int i = 0; i < perJet; ++i) {
            // Only the arch above the floor throws drops off.
            const double t = 0.55 + 0.45 * fraction(s.sprayPhase + static_cast<double>(i) / perJet);
            const double out = 10 * s.spray * std::sin(std::numbers::pi * (t - 0.55) / 0.45);
            at.push_back(jet.pointAtPercent(t) + QPointF(side * out, -out / 2));
        }
    }
    return at;
}

QRectF column(const Scene& s)
{
    if (s.rotorLift <= 0 || s.spray <= 0)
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

double spillWidth(const Scene& s)
{
    return 3 + 5 * spill(s);
}

double spill(const Scene& s)
{
    constexpr double brim = 3;
    return s.spray * std::clamp((s.hallWater - (floodSill - brim)) / brim, 0.0, 1.0);
}

std::vector<Part> movingParts(const Scene& s)
{
    QPainterPath intake = area(QPolygonF(intakeGate(s)));
    intake.addPath(stroked(line(intakeStem(s)), stemWidth));
    QPainterPath gateTwo = area(QPolygonF(gate(s)));
    gateTwo.addPath(stroked(line(gateStem(s)), stemWidth));

    QPainterPath rotor = area(rotorOutline(s));
    rotor.addPath(area(shaftOutline(s)));
    QPainterPath cover;
    for (const Pose& pose : coverPoses(s))
        cover.addPath(area(coverHalf(pose)));
    QPainterPath arrows;
    for (const QPolygonF& arrow : pressureArrows(s))
        arrows.addPath(area(arrow));
    for (const QPolygonF& arrow : levelArrows(s))
        arrows.addPath(area(arrow));

    QPainterPath water;
    for (const Stream& jet : jets(s))
        water.addPath(stroked(jet.path, jet.width));
    for (const QPointF& drop : drops(s))
        water.addEllipse(drop, dropRadius, dropRadius);
    water.addRect(column(s));
    for (const Stream& pour : pours(s))
        water.addPath(stroked(pour.path, pour.width));
    if (spill(s) > 0)
        water.addPath(stroked(spillPath(), spillWidth(s)));

    QPainterPath gauge;
    gauge.addEllipse(gaugeCentre, gaugeRadius, gaugeRadius);

    return { { "Gate 1", intake }, { "Gate 2", gateTwo }, { "rotor", rotor }, { "cover", cover }, { "arrows", arrows },
        { "water", water }, { "gauge", gauge } };
}

} // namespace art::motion
