#include "art/Layout.h"
#include "art/Painting.h"
#include "art/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

// Poles or blades on a drum turning about a vertical axis, seen from the side: each band slides
// across the face and narrows towards the edges, so a turn shows even in a still picture.
void bands(QPainter& p, const QRectF& face, double angle, int count, const QColor& colour, double halfWidth)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double pitch = 360.0 / count;
    const double turned = fraction(angle / pitch) * pitch;
    for (int k = 0; k < count; ++k) {
        const double a = (turned + pitch * k) * std::numbers::pi / 180;
        const double facing = std::cos(a);
        if (facing < 0.08)
            continue;
        const double x = face.center().x() + (face.width() / 2 - halfWidth) * std::sin(a);
        p.drawRect(QRectF(x - halfWidth * facing, face.top(), 2 * halfWidth * facing, face.height()));
    }
}

void arrowUp(QPainter& p, double x, double bottom, double tip, double strength)
{
    const double half = 2 + 3 * strength;
    const double head = 5 + 5 * strength;
    const QPolygonF arrow { { x - half, bottom }, { x - half, tip + 1.4 * head }, { x - head, tip + 1.4 * head },
        { x, tip }, { x + head, tip + 1.4 * head }, { x + half, tip + 1.4 * head }, { x + half, bottom } };
    QColor fill = palette::pressureArrow;
    fill.setAlphaF(static_cast<float>(0.35 + 0.65 * strength));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(fill);
    p.drawPolygon(arrow);
}

// Where a cover half is at a point of its flight, keyed at every fifth of the way.
struct Pose {
    double x;
    double y;
    double angle;
};

constexpr std::array<Pose, 6> leftFlight { { { 271, 293, 0 }, { 260, 276, -40 }, { 249, 240, -90 }, { 240, 172, -115 },
    { 222, 146, -135 }, { 217, 189.5, -133 } } };
// The right half lands flat on the floor between the pit and the gate.
constexpr std::array<Pose, 6> rightFlight { { { 329, 293, 0 }, { 340, 276, 40 }, { 351, 240, 90 }, { 362, 170, 125 },
    { 382, 150, 160 }, { 392, 204.5, 180 } } };

Pose poseAt(std::span<const Pose> flight, double t)
{
    const double along = std::clamp(t, 0.0, 1.0) * static_cast<double>(flight.size() - 1);
    const auto from = std::min(static_cast<std::size_t>(along), flight.size() - 2);
    const double u = along - static_cast<double>(from);
    const Pose& a = flight[from];
    const Pose& b = flight[from + 1];
    return { std::lerp(a.x, b.x, u), std::lerp(a.y, b.y, u), std::lerp(a.angle, b.angle, u) };
}

void coverHalf(QPainter& p, const Pose& pose)
{
    constexpr double length = 54;
    constexpr double thickness = 10;
    p.save();
    p.translate(pose.x, pose.y);
    p.rotate(pose.angle);
    outlined(p, palette::cover);
    p.drawRoundedRect(QRectF(-length / 2, -thickness / 2, length, thickness), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::outline);
    for (const double bolt : { -20.0, 20.0 })
        p.drawEllipse(QPointF(bolt, 0), 1.6, 1.6);
    p.restore();
}

} // namespace

void drawMachine(QPainter& p, const Scene& s)
{
    constexpr double runnerRx = 25;
    constexpr double runnerRy = 11;
    QPainterPath runner;
    runner.addEllipse(turbineCentre, runnerRx, runnerRy);
    outlined(p, palette::steel);
    p.drawPath(runner);
    p.save();
    p.setClipPath(runner, Qt::IntersectClip);
    bands(p, runner.boundingRect().adjusted(3, 0, -3, 0), s.rotorAngle, 8, palette::outline, 3);
    p.restore();

    // The pressure pushing up on the seated cover.
    if (s.pressure > 0 && s.coverOut == 0)
        for (const double x : { shaftX - 30, shaftX + 30 })
            arrowUp(p, x, turbineCentre.y() + 22, coverSeat.bottom() + 1, s.pressure);
}

void drawRotor(QPainter& p, const Scene& s)
{
    const QRectF body = rotorBody(s);
    const QRectF local = body.translated(-body.center());
    p.save();
    p.translate(body.center());
    p.rotate(s.rotorTilt);
    outlined(p, palette::steel, 1);
    p.drawRect(QRectF(-shaftWidth / 2, local.bottom(), shaftWidth, turbineCentre.y() - rotorHome.bottom()));
    outlined(p, palette::rotorBody);
    p.drawRoundedRect(local, 4, 4);
    bands(p, local.adjusted(4, 6, -4, -6), s.rotorAngle, 8, palette::rotorPole, 6);
    p.restore();
}

void drawCover(QPainter& p, const Scene& s)
{
    // A seated cover jumps under pressure; a flying one has left its seat for good.
    const double lift = s.coverOut == 0 ? s.coverLift : 0;
    for (const auto& flight : { std::span<const Pose>(leftFlight), std::span<const Pose>(rightFlight) }) {
        Pose pose = poseAt(flight, s.coverOut);
        pose.y -= lift;
        coverHalf(p, pose);
    }
}

} // namespace art::paint
