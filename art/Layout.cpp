// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Layout.h"

#include "art/Pressure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace art::layout {

QPointF onDial(double reading, double radius)
{
    const double a = (-135 + 270 * reading) * std::numbers::pi / 180;
    return gaugeCentre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

std::vector<DialNumber> dialNumbers()
{
    // The scale's ends, each just outside the rim a little past its own tick, so the 0 and the 10 read
    // as the sweep's start and end; a number anywhere along the sweep would be covered by the needle
    // passing it in some frame, so the limit's value stands outside too, over its leader.
    std::vector<DialNumber> numbers;
    for (const auto& [reading, text, past, wide] :
        { std::tuple { 0.0, "0", -0.035, 6.0 }, std::tuple { 1.0, "10", -0.01, 11.0 } }) {
        QRectF box(0, 0, wide, 8);
        box.moveCenter(onDial(reading + past, gaugeRadius + 7));
        numbers.push_back({ reading, text, box });
    }
    return numbers;
}

QRectF limitValueBox()
{
    // Straight over the mark, between the rim and the arch, beyond the needle's reach: a value beside
    // the mark reads as one between it and the next.
    QRectF box(0, 0, 6, 7);
    box.moveCenter(onDial(pressure::coverLimit, gaugeRadius + 4.5) + QPointF(0.5, 0));
    return box;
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

QPainterPath spillwayPath()
{
    QPainterPath path({ spillwayX, normalLevel });
    path.lineTo(spillwayX, spillwayTunnelY);
    // It comes up through the river's bed well out from the bank, clear of the outflow's mouth.
    const double outlet = tailWater.left() + 50;
    path.lineTo(outlet, spillwayTunnelY);
    path.lineTo(outlet, groundTop - 1);
    return path;
}

std::vector<QRectF> statorBlocks()
{
    constexpr double gap = 3;
    constexpr double depth = 9;
    const double top = rotorHome.top() + 3;
    const double bottom = rotorHome.bottom() - 3;
    return { QRectF(QPointF(rotorHome.left() - gap - depth, top), QPointF(rotorHome.left() - gap, bottom)),
        QRectF(QPointF(rotorHome.right() + gap, top), QPointF(rotorHome.right() + gap + depth, bottom)) };
}

QPainterPath housing()
{
    // Every block with its outline, and each wall as the hall draws it, from the floor down.
    QPainterPath solid;
    solid.setFillRule(Qt::WindingFill);
    for (const QRectF& block : statorBlocks())
        solid.addRect(block.adjusted(-1, -1, 1, 1));
    solid.addRect(QRectF(pit.left() - 1, floorY, 4, pit.height() + 1));
    solid.addRect(QRectF(pit.right() - 3, floorY, 4, pit.height() + 1));
    return solid;
}

QPolygonF doorStepsInside()
{
    // Short steps up from the hall floor to the sill, so the raised doorway is reached from the hall;
    // they stay clear of the outlet gate's frame.
    constexpr int steps = 3;
    constexpr double tread = 6;
    const double rise = floodSill / steps;
    const double right = hall.right() - wallThickness;
    QPolygonF inside { { right, floorY } };
    for (int i = 0; i < steps; ++i) {
        inside << QPointF(right - i * tread, floorY - floodSill + i * rise)
               << QPointF(right - (i + 1) * tread, floorY - floodSill + i * rise);
    }
    inside << QPointF(right - steps * tread, floorY);
    return inside;
}

QPainterPath gateLegs()
{
    // They stand on the slot's edges, the leaf running between them.
    QPainterPath legs;
    for (const double leg : { gateX - 1.5, gateX + gateWidth - 1.5 })
        legs.addRect(QRectF(leg, gateHoist.bottom(), 3, floorY - gateHoist.bottom()));
    return legs;
}

} // namespace art::layout
