// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Painting.h"
#include "art/Palette.h"

#include <algorithm>
#include <cmath>

#include <QLineF>
#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

void tubeWall(QPainter& p, const QPainterPath& path)
{
    p.strokePath(path, QPen(palette::outline, conduitWidth + 2 * conduitWall, Qt::SolidLine, Qt::FlatCap));
}

void tubeInside(QPainter& p, const QPainterPath& path, const QColor& inside)
{
    p.strokePath(path, QPen(inside, conduitWidth, Qt::SolidLine, Qt::FlatCap));
}

void conduit(QPainter& p, const Scene& s)
{
    tubeWall(p, conduitPath());
    tubeInside(p, conduitPath(), s.conduitFull ? pressedWater(s) : palette::emptyPipe);
    // Draining, the conduit is empty from the top down to the level of the water it still stands in,
    // as it runs downhill all the way.
    if (s.conduitFull && s.conduitDrain > 0) {
        p.save();
        p.setClipRect(QRectF(QPointF(0, 0), QPointF(width, motion::conduitSurface(s))));
        tubeInside(p, conduitPath(), palette::emptyPipe);
        p.restore();
    }
    // Behind a shut intake gate the reservoir still stands in the conduit's mouth.
    if (s.intakeClosed >= 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette::water);
        p.drawRect(QRectF(QPointF(damLeft - 2, conduitMouthY - conduitWidth / 2),
            QPointF(intakeX + 1, conduitMouthY + conduitWidth / 2)));
    }
    flowMarks(p, conduitPath(), s.conduitPhase, s.conduitFull ? s.conduitFlow : 0);
}

void outflow(QPainter& p, const Scene& s)
{
    // The tail water always stands beyond the outlet gate. Before it the water runs off as freely while
    // the gate is open; once the gate's edge throttles it the running water piles up against the leaf
    // first, under the full surge, before the rise runs back up to the turbine and its gauge; once the
    // gate is down it is the turbine's, held there under the same pressure.
    const bool throttled = s.gateClosed < 1 && motion::outflowBlocked(s) > 0;
    const QColor held = !s.conduitFull ? palette::emptyPipe
        : throttled                    ? palette::pressedWater
        : s.gateClosed >= 1            ? pressedWater(s)
                                       : palette::water;
    tubeWall(p, outflowPath());
    tubeInside(p, outflowBeforeGate(), held);
    tubeInside(p, outflowAfterGate(), palette::water);
    // The channel opens into the tail water, past the foundation's edge.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::water);
    p.drawRect(QRectF(tailWater.left() - 2, channelY - conduitWidth / 2, 4, conduitWidth));
    flowMarks(p, outflowPath(), s.outflowPhase, s.outflowFlow);
}

// The generator's steel housing round the pit stays standing in the water: its walls are drawn over
// whatever wells up in it, so a flooded pit never reads as the housing washed away. Its floor stays
// open over the turbine's opening.
void housingWalls(QPainter& p)
{
    // As the hall draws them: steel just inside the pit's edge, a dark line along its outer side.
    const auto walls = [](double inset) {
        QPainterPath u({ pit.left() + inset, floorY });
        u.lineTo(pit.left() + inset, pit.bottom() - inset);
        u.lineTo(throat.left(), pit.bottom() - inset);
        u.moveTo(throat.right(), pit.bottom() - inset);
        u.lineTo(pit.right() - inset, pit.bottom() - inset);
        u.lineTo(pit.right() - inset, floorY);
        return u;
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::outline, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(walls(0));
    p.setPen(QPen(palette::steel, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(walls(1));
}

// Water thrown up, not piped: full where it leaves the pit, thinning out along its arch to a thin
// tip where it breaks into drops. The key's flow dashes would make it read as a pipe.
void spout(QPainter& p, const motion::Stream& jet, const QColor& colour)
{
    constexpr int pieces = 24;
    for (int i = 0; i < pieces; ++i) {
        const double t = static_cast<double>(i) / pieces;
        QPainterPath piece(jet.path.pointAtPercent(t));
        piece.lineTo(jet.path.pointAtPercent(t + 1.0 / pieces));
        const double width = jet.width * (1 - 0.7 * t * t);
        p.strokePath(piece, QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    }
}

// The first `share` of a path of straight lines, by length.
QPainterPath leading(const QPainterPath& path, double share)
{
    const double wanted = path.length() * share;
    QPainterPath part(path.elementAt(0));
    double done = 0;
    for (int i = 1; i < path.elementCount(); ++i) {
        const QLineF piece(path.elementAt(i - 1), path.elementAt(i));
        if (done + piece.length() >= wanted) {
            part.lineTo(piece.pointAt((wanted - done) / piece.length()));
            break;
        }
        part.lineTo(piece.p2());
        done += piece.length();
    }
    return part;
}

// The spillway's shaft stands in the reservoir on a flared crest; empty while the reservoir keeps
// its normal level, running with the flood's excess over it as far as its water has reached.
void spillway(QPainter& p, const Scene& s)
{
    const double flare = spillwayBore / 2 + spillwayWall + 4;
    outlined(p, palette::concrete, 1);
    p.drawPolygon(QPolygonF { { spillwayX - flare, normalLevel }, { spillwayX + flare, normalLevel },
        { spillwayX + flare - 4, normalLevel + 6 }, { spillwayX + flare - 4, reservoirBed },
        { spillwayX - flare + 4, reservoirBed }, { spillwayX - flare + 4, normalLevel + 6 } });
    const QPainterPath way = spillwayPath();
    p.strokePath(way, QPen(palette::outline, spillwayBore + 2 * spillwayWall, Qt::SolidLine, Qt::FlatCap));
    p.strokePath(way, QPen(palette::emptyPipe, spillwayBore, Qt::SolidLine, Qt::FlatCap));
    if (s.spillwayFlow <= 0)
        return;
    const QPainterPath wet = leading(way, s.spillwayReach);
    p.strokePath(wet, QPen(palette::water, spillwayBore, Qt::SolidLine, Qt::FlatCap));
    // The sheet pouring over the crest on both sides into the shaft, no deeper than the water over it. Over
    // the crest it runs under the reservoir's surface, out of sight: only its fall inside the shaft, seen
    // in section, is drawn, as arcs rising out of the surface read as water spouting out.
    const double top = std::max(motion::reservoirLevel(s) + 1, normalLevel - 5);
    p.save();
    p.setClipRect(QRectF(QPointF(spillwayX - flare, normalLevel), QPointF(spillwayX + flare, reservoirBed)));
    p.setPen(QPen(palette::waterMark, 2, Qt::SolidLine, Qt::RoundCap));
    for (const double side : { -1.0, 1.0 }) {
        QPainterPath pour({ spillwayX + side * (flare + 3), top });
        pour.quadTo({ spillwayX + side * 2, top }, { spillwayX + side * 1.5, normalLevel + 8 });
        p.strokePath(pour, p.pen());
    }
    p.restore();
    flowMarks(p, wet, s.spillwayPhase, s.spillwayFlow);
}

} // namespace

void drawWaterways(QPainter& p, const Scene& s)
{
    spillway(p, s);
    conduit(p, s);
    outflow(p, s);

    const QColor inside = s.conduitFull ? pressedWater(s) : palette::emptyPipe;
    outlined(p, inside, conduitWall);
    p.drawEllipse(turbineCentre, turbineRx, turbineRy);
    // The turbine's water fills the opening up to the cover's underside, so the cover reads as its lid
    // and the push under it as the water's; with the cover gone it stands open to the pit.
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawRect(throat.adjusted(0, -1, 0, 0));
    // Pressed up off its seat, the cover lets that water in under it across the whole seat: the gap shows.
    if (s.coverOut == 0 && s.coverLift > 0)
        p.drawRect(QRectF(coverSeat.left(), coverSeat.bottom() - s.coverLift - s.coverCrack - 1, coverSeat.width(),
            s.coverLift + s.coverCrack + 1));
    if (s.conduitFull && s.conduitDrain > 0 && motion::conduitSurface(s) > throat.top()) {
        p.setBrush(palette::emptyPipe);
        p.drawRect(QRectF(throat.topLeft() + QPointF(0, -1), QPointF(throat.right(), motion::conduitSurface(s))));
    }
}

void drawJets(QPainter& p, const Scene& s)
{
    const QColor colour = stream();
    p.save();
    // Water falls back onto the floor; it never shows inside the concrete.
    p.setClipPath(waterRoom(), Qt::IntersectClip);
    p.setPen(QPen(palette::waterMark, 1.5));
    p.setBrush(colour);
    p.drawPath(motion::welling(s));
    flowMarks(p, motion::bypass(s), s.conduitPhase, s.conduitFlow);
    for (const motion::Stream& jet : motion::jets(s))
        spout(p, jet, colour);
    p.setPen(QPen(palette::water, 1));
    p.setBrush(palette::waterMark);
    for (const QPointF& drop : motion::drops(s))
        p.drawEllipse(drop, motion::dropRadius, motion::dropRadius);
    p.restore();
    if (s.pitWater > 0)
        housingWalls(p);
}

void drawHallFlood(QPainter& p, const Scene& s)
{
    if (s.hallWater <= 0)
        return;
    QPainterPath halves;
    QPainterPath outletGate;
    for (const motion::Part& part : motion::movingParts(s)) {
        if (part.name == "cover")
            halves = part.area;
        if (part.name == "outlet gate")
            outletGate = part.area;
    }
    const double left = hall.left() + wallThickness;
    const double right = hall.right() - wallThickness;
    // With nothing pouring in or out the flood lies still and flat: waves would lift their crests over
    // the door's sill with nothing running out of it.
    const double surface = floorY - s.hallWater;
    QPainterPath water = s.spray > 0 || motion::spill(s) > 0 ? waves(left, right, surface, s.sprayPhase)
                                                             : QPainterPath({ left, surface });
    water.lineTo(right, surface);
    water.lineTo(right, floorY);
    water.lineTo(left, floorY);
    water.closeSubpath();
    // Across the outlet gate's frame the surface lies flat: waves passing over its dark legs and the
    // leaf's top between them would make the tint there flicker from frame to frame.
    const QRectF frame(QPointF(gateHoist.left() - 1, 0), QPointF(gateHoist.right() + 1, floorY));
    QPainterPath still;
    still.addRect(frame.adjusted(0, floorY - s.hallWater, 0, 0));
    QPainterPath column;
    column.addRect(frame);
    water = water.subtracted(column).united(still);
    // It stands round what stands on the floor, in front of it in the cut-away, so its surface never
    // reads as running through the gate's frame or over the steps.
    QPainterPath solid = gateLegs();
    solid.addPolygon(doorStepsInside());
    water = water.subtracted(solid);
    // The outlet gate's leaf and stem run in their slot, which the flood stands around, not over: a
    // tint across them made the stem read as under water.
    water = water.subtracted(outletGate);
    p.setPen(Qt::NoPen);
    p.setBrush(hallFlood());
    // Steel under water keeps its own colour, the halves as the rotor: a tint over the one and not the
    // other made the halves read as another stuff.
    p.drawPath(water.subtracted(halves));

    const double spill = motion::spill(s);
    if (spill > 0) {
        p.strokePath(spillPath(), QPen(stream(), motion::spillWidth(s), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        flowMarks(p, spillPath(), s.sprayPhase, spill);
    }
}

void drawColumn(QPainter& p, const Scene& s)
{
    const QRectF column = motion::column(s);
    if (column.isEmpty())
        return;
    // The column rises between the halves' inner ends and behind them: drawn over them it hid where they
    // stand.
    QPainterPath room;
    room.addRect(QRectF(0, 0, width, height));
    for (const motion::Part& part : motion::movingParts(s))
        if (part.name == "cover")
            room = room.subtracted(part.area);
    p.save();
    p.setClipPath(room, Qt::IntersectClip);
    p.setPen(QPen(palette::water, 1.5));
    p.setBrush(stream());
    p.drawRect(column);
    // Staggered, so the marks read as rising water and not as a grid.
    for (const double at : { 0.18, 0.38, 0.62, 0.82 }) {
        const double x = std::lerp(column.left(), column.right(), at);
        QPainterPath up({ x, column.bottom() });
        up.lineTo(x, column.top());
        flowMarks(p, up, s.sprayPhase + 2 * at, s.conduitFlow);
    }
    p.restore();
    for (const motion::Stream& pour : motion::pours(s))
        p.strokePath(pour.path, QPen(stream(), pour.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace art::paint
