// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Painting.h"
#include "art/Palette.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

// How far the door's free edge stands out of the wall once the flood has pushed it open.
constexpr double doorSwing = 18;

void reservoir(QPainter& p, const Scene& s)
{
    const double level = motion::reservoirLevel(s);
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
    // The intake gate runs in a slot through the dam, from its hoist on the crest down across the conduit.
    outlined(p, mix(palette::concrete, palette::outline, 0.4), 1);
    p.drawRect(QRectF(
        QPointF(intakeX - 1, damCrest), QPointF(intakeX + intakeWidth + 1, conduitMouthY + conduitWidth / 2 + 4)));
    outlined(p, palette::steel, 1);
    p.drawRect(hoist);
}

void tailWater(QPainter& p, const Scene& s)
{
    QPainterPath water = waves(layout::tailWater.left(), layout::tailWater.right(), motion::tailLevel(s), s.tailPhase);
    water.lineTo(layout::tailWater.bottomRight());
    water.lineTo(layout::tailWater.bottomLeft());
    water.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(palette::water);
    p.drawPath(water);
}

// A doorway in the right wall with a raised sill: the way out of the hall, and the way the flood runs
// out once it stands as high as the sill and has pushed the leaf open outwards.
void door(QPainter& p, const Scene& s)
{
    const double doorSill = doorway.bottom();
    const double right = hall.right() - wallThickness;
    outlined(p, palette::hallWall);
    p.drawRect(QRectF(QPointF(right, hall.top()), QPointF(hall.right(), doorTop)));
    p.drawRect(QRectF(QPointF(right, doorSill), QPointF(hall.right(), floorY)));
    // The frame round the opening, proud of the wall, so it reads as a doorway built into the wall.
    outlined(p, mix(palette::hallWall, palette::outline, 0.3), 1);
    p.drawRect(doorway.adjusted(-2.5, -3, 2.5, 0));
    // The leaf is wood, not the gates' steel, so it never reads as one more gate. Shut it fills the
    // doorway; pushed open it swings outwards on its hinges at the right jamb, towards us: its free edge,
    // nearer, stands taller than the hinged one, and the doorway shows the daylight outside.
    const QColor wood = mix(palette::earth, palette::gate, 0.5);
    // Hinged top, free top, free bottom, hinged bottom.
    QPolygonF leaf { doorway.topRight(), doorway.topLeft(), doorway.bottomLeft(), doorway.bottomRight() };
    if (s.doorOpen) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette::sky);
        p.drawRect(doorway);
        leaf = { doorway.topRight(), doorway.topRight() + QPointF(doorSwing, -5),
            doorway.bottomRight() + QPointF(doorSwing, 5), doorway.bottomRight() };
    }
    outlined(p, wood, 1);
    p.drawPolygon(leaf);
    // Its two panels and its knob by the free edge, the same on the shut leaf and the swung one.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mix(wood, palette::outline, 0.5), 1));
    const auto at = [&](double u, double v) {
        const QLineF edge(leaf[0] + (leaf[1] - leaf[0]) * u, leaf[3] + (leaf[2] - leaf[3]) * u);
        return edge.pointAt(v);
    };
    for (const auto& [top, bottom] : { std::pair { 0.1, 0.45 }, std::pair { 0.6, 0.9 } })
        p.drawPolygon(QPolygonF { at(0.22, top), at(0.7, top), at(0.7, bottom), at(0.22, bottom) });
    p.setPen(QPen(palette::outline, 1));
    p.setBrush(palette::outline);
    p.drawEllipse(at(0.85, 0.53), 2, 2);
    // Outside, steps lead down from the sill to the foundation's ledge: the door goes somewhere.
    constexpr int steps = 3;
    const double rise = floodSill / steps;
    const double tread = (foundation.right() - hall.right() - 6) / steps;
    QPolygonF stair { { hall.right(), floorY } };
    for (int i = 0; i < steps; ++i) {
        stair << QPointF(hall.right() + i * tread, doorSill + i * rise)
              << QPointF(hall.right() + (i + 1) * tread, doorSill + i * rise);
    }
    stair << QPointF(hall.right() + steps * tread, floorY);
    outlined(p, palette::concrete, 1);
    p.drawPolygon(stair);
    p.drawPolygon(doorStepsInside());
}

// The generator's stator: in section, a steel block either side of the rotor at home, a narrow air gap
// from its poles, with the slots of its winding facing them. It stays put whatever the rotor does.
void stator(QPainter& p)
{
    for (const QRectF& block : statorBlocks()) {
        outlined(p, palette::steel, 1);
        p.drawRect(block);
        // The winding's copper, as the poles' coils, on the face towards the rotor.
        const bool left = block.right() < shaftX;
        const double inner = left ? block.right() : block.left();
        const double side = left ? -1 : 1;
        p.setPen(QPen(palette::rotorPole, 2, Qt::SolidLine, Qt::FlatCap));
        for (double y = block.top() + 5; y < block.bottom() - 3; y += 6)
            p.drawLine(QPointF(inner + side, y), QPointF(inner + side * block.width() / 2, y));
    }
}

// The outlet gate's hoist: a frame standing over its slot, a winch on top.
void gateFrame(QPainter& p)
{
    outlined(p, palette::steel, 1);
    // Whatever lands beside the slot stands clear of the frame.
    p.drawPath(gateLegs());
    outlined(p, palette::steel);
    p.drawRect(gateHoist);
    p.drawEllipse(gateHoist.center(), 3, 3);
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
    p.setPen(Qt::NoPen);
    p.setBrush(palette::hallInside);
    p.drawPath(hallInside());

    outlined(p, palette::hallWall);
    const double wallTop = hall.top();
    p.drawRect(QRectF(QPointF(hall.left(), wallTop), QPointF(hall.left() + wallThickness, floorY)));
    door(p, s);
    p.setPen(QPen(palette::arch, archPen, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(archBox(), 0, 180 * 16);

    outlined(p, palette::pitInside);
    p.drawRect(pit);
    // Once the cover is broken the pit fills from below, and stays full; its walls stay in sight.
    if (s.pitWater > 0) {
        const double top = pit.bottom() - pit.height() * s.pitWater;
        p.setPen(Qt::NoPen);
        p.setBrush(palette::water);
        p.drawRect(QRectF(QPointF(pit.left() + 2, top), QPointF(pit.right() - 2, pit.bottom())));
    }
    stator(p);
    // The generator's housing is steel. Once water fills it the walls are drawn over the water instead,
    // so it stands round what is in it and they stay in sight.
    if (s.pitWater <= 0) {
        p.setPen(QPen(palette::steel, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(pit.adjusted(1, 0, -1, -1));
        outlined(p, Qt::transparent, 1);
        p.drawRect(pit);
    }

    outlined(p, mix(palette::pitInside, palette::outline, 0.5), 1);
    const QRectF slot(gateX - 2, floorY, gateWidth + 4, channelY - conduitWidth / 2 - floorY);
    p.drawRect(slot);
    // Open to the outflow below, the slot holds the lower water up to its level around the leaf; shut on
    // a drained conduit, only on the leaf's downstream side.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::water);
    const double upstream = s.gateClosed >= 1 && !s.conduitFull ? gateX + gateWidth / 2 : slot.left() + 1;
    p.drawRect(QRectF(QPointF(upstream, layout::tailWater.top() + 2), slot.bottomRight() + QPointF(-1, 1)));
    gateFrame(p);
}

} // namespace art::paint
