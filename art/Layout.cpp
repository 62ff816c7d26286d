// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::layout {

QPointF onDial(double reading, double radius)
{
    const double a = (-135 + 270 * reading) * std::numbers::pi / 180;
    return gaugeCentre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

std::vector<DialNumber> dialNumbers()
{
    // Each a little round from its tick: the 0 clockwise of it, off the needle at zero; the 5 clockwise
    // of the limit, off the needle in service and at rest; the 10 anticlockwise, inside the ring.
    struct Place {
        double reading;
        const char* text;
        double shift;
        double radius;
        double width;
    };
    // The 0 fits between the needle at zero and the needle of the drained conduit after an accident.
    std::vector<DialNumber> numbers;
    for (const Place& at :
        { Place { 0, "0", 0.11, 15, 6 }, Place { 0.5, "5", 0.05, 14, 6 }, Place { 1, "10", -0.1, 14, 12 } }) {
        QRectF box(0, 0, at.width, 8);
        box.moveCenter(onDial(at.reading + at.shift, at.radius));
        numbers.push_back({ at.reading, at.text, box });
    }
    return numbers;
}

QPainterPath conduitPath()
{
    QPainterPath path({ damLeft, conduitMouthY });
    path.lineTo(damRight + 10, conduitMouthY);
    path.cubicTo({ 170, conduitMouthY }, { 160, turbineCentre.y() }, { turbineCentre.x() - 36, turbineCentre.y() });
    return path;
}

QPainterPath outflowPath()
{
    QPainterPath path = outflowBeforeGate();
    path.lineTo(tailWater.left(), channelY);
    return path;
}

QPainterPath outflowBeforeGate()
{
    QPainterPath path(turbineCentre);
    path.cubicTo({ turbineCentre.x(), channelY }, { turbineCentre.x(), channelY }, { 350, channelY });
    path.lineTo(gateX + gateWidth / 2, channelY);
    return path;
}

QPainterPath outflowAfterGate()
{
    QPainterPath path({ gateX + gateWidth / 2, channelY });
    path.lineTo(tailWater.left(), channelY);
    return path;
}

QRectF archBox()
{
    return { hall.left() - archPen / 2, archTop, hall.width() + archPen, 2 * (hall.top() - archTop) };
}

double archUnderside(double x)
{
    const QRectF box = archBox();
    const double u = (x - box.center().x()) / (box.width() / 2);
    return hall.top() - (hall.top() - archTop) * std::sqrt(std::max(0.0, 1 - u * u)) + archPen / 2;
}

QPainterPath hallInside()
{
    // The arch's stroke covers the edge of this box, and its springing meets the walls' outer faces.
    const QRectF vault(hall.left(), archTop, hall.width(), 2 * (hall.top() - archTop));
    QPainterPath inside({ hall.left(), floorY });
    inside.lineTo(hall.topLeft());
    inside.arcTo(vault, 180, -180);
    inside.lineTo(hall.right(), floorY);
    inside.closeSubpath();
    return inside;
}

QPainterPath waterRoom()
{
    QPainterPath room = hallInside();
    room.addRect(pit);
    room.addRect(throat);
    return room.simplified();
}

QPainterPath spillPath()
{
    const double surface = floorY - floodSill + 2;
    QPainterPath path({ hall.right() - wallThickness - 6, surface });
    path.lineTo(hall.right(), surface);
    path.quadTo({ 515, surface - 12 }, { 530, tailWater.top() + 4 });
    return path;
}

} // namespace art::layout
