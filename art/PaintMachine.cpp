// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Painting.h"
#include "art/Palette.h"
#include "art/Periodic.h"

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

    for (const QPolygonF& arrow : motion::pressureArrows(s))
        redArrow(p, arrow, s.pressure);
}

void drawRotor(QPainter& p, const Scene& s)
{
    outlined(p, palette::steel, 1);
    p.drawPolygon(motion::shaftOutline(s));
    const QRectF body = motion::rotorBody(s);
    const QRectF local = body.translated(-body.center());
    p.save();
    p.translate(body.center());
    p.rotate(s.rotorTilt);
    outlined(p, palette::rotorBody);
    p.drawRoundedRect(local, 4, 4);
    bands(p, local.adjusted(4, 6, -4, -6), s.rotorAngle, 8, palette::rotorPole, 6);
    p.restore();
}

void drawCover(QPainter& p, const Scene& s)
{
    for (const motion::Pose& pose : motion::coverPoses(s))
        coverHalf(p, pose);
}

} // namespace art::paint
