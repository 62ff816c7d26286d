// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Painting.h"
#include "art/Palette.h"
#include "art/Periodic.h"

#include <array>
#include <cmath>
#include <numbers>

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

void coverHalf(QPainter& p, const motion::Pose& pose)
{
    using motion::coverLength, motion::coverThickness;
    p.save();
    p.translate(pose.x, pose.y);
    p.rotate(pose.angle);
    outlined(p, palette::cover);
    p.drawRoundedRect(QRectF(-coverLength / 2, -coverThickness / 2, coverLength, coverThickness), 2, 2);
    p.restore();
}

// A whole bolt holds the cover down with its head on top; a snapped one is a red break across it, so the
// cover's hold can be counted, low enough that the rotor right over the bursting cover hides none of it.
void bolts(QPainter& p, const Scene& s)
{
    const std::array at = motion::boltsAt(s);
    for (int i = 0; i < motion::boltCount; ++i) {
        const QPointF bolt = at[static_cast<std::size_t>(i)];
        if (i < s.boltsBroken) {
            snappedBolt(p, bolt + QPointF(0, -2));
        } else {
            outlined(p, palette::outline, 1);
            p.drawRect(QRectF(bolt.x() - 1, bolt.y() - 8, 2, 12));
            p.drawRect(QRectF(bolt.x() - 3.5, bolt.y() - 9, 7, 4));
        }
    }
}

} // namespace

void drawMachine(QPainter& p, const Scene& s)
{
    constexpr double runnerRx = 25;
    constexpr double runnerRy = 11;
    QPainterPath runner;
    runner.addEllipse(turbineCentre, runnerRx, runnerRy);
    outlined(p, palette::runner);
    p.drawPath(runner);
    p.save();
    p.setClipPath(runner, Qt::IntersectClip);
    bands(p, runner.boundingRect().adjusted(3, 0, -3, 0), s.rotorAngle, 8, palette::steel, 3);
    p.restore();
    // The hub on top, where the shaft ends: no blade below it reads as more shaft.
    outlined(p, palette::steel, 1);
    p.drawEllipse(QPointF(shaftX, turbineCentre.y() - runnerRy + 2), 9, 4);
}

void drawArrows(QPainter& p, const Scene& s)
{
    for (const QPolygonF& arrow : motion::pressureArrows(s))
        redArrow(p, arrow);
}

void drawRotor(QPainter& p, const Scene& s)
{
    const QRectF body = motion::rotorBody(s);
    const QRectF local = body.translated(-body.center());
    const double angle = motion::rotorPose(s).angle;
    // Left standing once the rotor is torn off it, in front of the water that rises round it.
    outlined(p, palette::steel, 1);
    p.drawPolygon(motion::shaftOutline(s));
    p.save();
    p.translate(body.center());
    p.rotate(angle);
    outlined(p, palette::rotorBody);
    p.drawRoundedRect(local, 4, 4);
    // Square to the picture, the poles' edges fall on whole pixels and stay crisp.
    p.setRenderHint(QPainter::Antialiasing, std::fmod(angle, 90) != 0);
    bands(p, local.adjusted(4, 6, -4, -6), s.rotorAngle, 8, palette::rotorPole, 6);
    p.restore();
}

void drawCover(QPainter& p, const Scene& s)
{
    for (const motion::Pose& pose : motion::coverPoses(s))
        coverHalf(p, pose);
    if (s.coverOut == 0)
        bolts(p, s);
}

} // namespace art::paint
