#include "art/Layout.h"
#include "art/Painting.h"
#include "art/Palette.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

constexpr double archPen = 9;

QRectF archBox()
{
    return { hall.left() - archPen / 2, archTop, hall.width() + archPen, 2 * (hall.top() - archTop) };
}

// Where the arch's inner edge is above x.
double archUnderside(double x)
{
    const QRectF box = archBox();
    const double u = (x - box.center().x()) / (box.width() / 2);
    return hall.top() - (hall.top() - archTop) * std::sqrt(std::max(0.0, 1 - u * u)) + archPen / 2;
}

void reservoir(QPainter& p, const Scene& s)
{
    const double level = std::lerp(normalLevel, highLevel, s.headLevel);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::water);
    p.drawRect(QRectF(QPointF(0, level), QPointF(damLeft + 1, reservoirBed)));
    p.setPen(QPen(palette::waterMark, 2));
    p.drawLine(QPointF(0, level + 1), QPointF(damLeft, level + 1));
}

void hillAndDam(QPainter& p)
{
    QPainterPath hill({ 0, reservoirBed });
    hill.lineTo(damLeft, reservoirBed);
    hill.lineTo(damRight + 12, 120);
    hill.cubicTo({ 140, 130 }, { 160, floorY - 24 }, { hall.left(), floorY });
    hill.lineTo(hall.left(), groundTop);
    hill.lineTo(0, groundTop);
    hill.closeSubpath();
    outlined(p, palette::earth);
    p.drawPath(hill);

    const QPolygonF dam { { damLeft, damCrest }, { damRight, damCrest }, { damRight + 32, reservoirBed },
        { damLeft, reservoirBed } };
    outlined(p, palette::concrete);
    p.drawPolygon(dam);
    // The slot the intake gate slides in.
    outlined(p, mix(palette::concrete, palette::outline, 0.4), 1);
    p.drawRect(QRectF(QPointF(intakeX, damCrest), QPointF(intakeX + intakeWidth, conduitMouthY + conduitWidth / 2)));
}

void tailWater(QPainter& p, const Scene& s)
{
    QPainterPath water
        = waves(layout::tailWater.left(), layout::tailWater.right(), layout::tailWater.top(), s.flowPhase);
    water.lineTo(layout::tailWater.bottomRight());
    water.lineTo(layout::tailWater.bottomLeft());
    water.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(palette::water);
    p.drawPath(water);
}

} // namespace

void drawLandscape(QPainter& p, const Scene& s)
{
    p.fillRect(QRectF(0, 0, width, height), palette::sky);
    reservoir(p, s);
    hillAndDam(p);
    tailWater(p, s);
    outlined(p, palette::concrete);
    p.drawRect(foundation);
    outlined(p, palette::ground);
    p.drawRect(QRectF(-2, groundTop, width + 4, height - groundTop + 2));
}

void drawHall(QPainter& p, const Scene& s)
{
    QPainterPath inside(hall.bottomLeft());
    inside.lineTo(hall.topLeft());
    inside.arcTo(archBox(), 180, -180);
    inside.lineTo(hall.bottomRight());
    inside.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(palette::hallInside);
    p.drawPath(inside);

    outlined(p, palette::hallWall);
    p.drawRect(QRectF(hall.left(), hall.top(), wallThickness, hall.height()));
    p.drawRect(QRectF(hall.right() - wallThickness, hall.top(), wallThickness, hall.height()));
    p.setPen(QPen(palette::arch, archPen, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(archBox(), 0, 180 * 16);

    outlined(p, palette::pitInside);
    p.drawRect(pit);
    // Once the cover is broken the pit fills from below.
    if (s.spray > 0) {
        const double top = pit.bottom() - pit.height() * std::min(1.0, 1.5 * s.spray);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::water);
        p.drawRect(QRectF(QPointF(pit.left() + 1, top), QPointF(pit.right() - 1, pit.bottom())));
    }

    outlined(p, mix(palette::pitInside, palette::outline, 0.5), 1);
    p.drawRect(QRectF(gateX - 2, floorY, gateWidth + 4, channelY - conduitWidth / 2 - floorY));
}

void drawGates(QPainter& p, const Scene& s)
{
    // The intake gate shuts the conduit only when the unit is drained.
    const double intakeTop = conduitMouthY - conduitWidth / 2 - (s.conduitFull ? conduitWidth + 10 : 2);
    outlined(p, palette::gate, 1);
    p.drawRect(QRectF(intakeX, intakeTop, intakeWidth, conduitWidth + 4));

    const double top = gateTop(s);
    const double middle = gateX + gateWidth / 2;
    p.setPen(QPen(palette::outline, 2));
    p.drawLine(QPointF(middle, archUnderside(middle)), QPointF(middle, top));
    outlined(p, palette::gate, 1);
    p.drawRect(QRectF(gateX, top, gateWidth, gateHeight));
    p.setPen(QPen(mix(palette::gate, palette::outline, 0.5), 1));
    for (double rib = top + 24; rib < top + gateHeight; rib += 24)
        p.drawLine(QPointF(gateX + 1, rib), QPointF(gateX + gateWidth - 1, rib));
}

} // namespace art::paint
