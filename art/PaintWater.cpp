#include "art/Layout.h"
#include "art/Painting.h"
#include "art/Palette.h"

#include <array>
#include <cmath>
#include <numbers>

#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

void tube(QPainter& p, const QPainterPath& path, const QColor& inside)
{
    p.strokePath(path, QPen(palette::outline, conduitWidth + 2 * conduitWall, Qt::SolidLine, Qt::FlatCap));
    p.strokePath(path, QPen(inside, conduitWidth, Qt::SolidLine, Qt::FlatCap));
}

// A stream leaving the pit on one side (-1 left, +1 right): up through the gap beside the rotor,
// then arching over the hall floor. `reach` scales its width and height, so a fan of them spreads.
QPainterPath jetPath(int side, double spray, double reach)
{
    const double x = shaftX + side * (pit.width() / 2 - 9);
    const double across = side * (12 + 36 * spray) * reach;
    const double rise = (30 + 80 * spray) * reach;
    QPainterPath path({ x, pit.bottom() });
    path.lineTo(x, floorY);
    path.quadTo({ x + 0.3 * across, floorY - 2 * rise }, { x + across, floorY });
    return path;
}

void drops(QPainter& p, const QPainterPath& jet, int side, const Scene& s)
{
    constexpr int count = 4;
    p.setPen(QPen(palette::water, 1));
    p.setBrush(palette::waterMark);
    for (int i = 0; i < count; ++i) {
        // Only the arch above the floor throws drops off.
        const double t = 0.4 + 0.6 * fraction(s.sprayPhase + static_cast<double>(i) / count);
        const QPointF at = jet.pointAtPercent(t);
        const double out = 10 * s.spray * std::sin(std::numbers::pi * (t - 0.4) / 0.6);
        p.drawEllipse(at + QPointF(side * out, -out / 2), 2.5, 2.5);
    }
}

} // namespace

void drawWaterways(QPainter& p, const Scene& s)
{
    const QColor inside = s.conduitFull ? pressedWater(s) : palette::emptyPipe;
    const double marks = s.conduitFull ? s.flowStrength : 0;
    tube(p, conduitPath(), inside);
    flowMarks(p, conduitPath(), s.flowPhase, marks);
    // The tail water always stands in the outflow; it moves only while the unit runs and Gate 2 is up.
    tube(p, outflowPath(), palette::water);
    flowMarks(p, outflowPath(), s.flowPhase, marks * (1 - s.gateClosed));

    outlined(p, inside, conduitWall);
    p.drawEllipse(turbineCentre, turbineRx, turbineRy);
}

void drawJets(QPainter& p, const Scene& s)
{
    if (s.spray <= 0)
        return;
    const QColor stream = mix(palette::water, palette::waterMark, 0.25);

    // A lifted rotor rides on water rising out of the whole pit.
    if (s.rotorLift > 0) {
        const QRectF body = rotorBody(s);
        const QRectF column(QPointF(rotorHome.left(), body.center().y()), QPointF(rotorHome.right(), pit.bottom()));
        p.setPen(Qt::NoPen);
        p.setBrush(stream);
        p.drawRect(column);
        // Staggered, so the marks read as rising water and not as a grid.
        for (const double at : { 0.18, 0.38, 0.62, 0.82 }) {
            const double x = std::lerp(column.left(), column.right(), at);
            QPainterPath up({ x, column.bottom() });
            up.lineTo(x, column.top());
            flowMarks(p, up, s.sprayPhase + 2 * at, s.spray);
        }
    }

    for (const int side : std::array { -1, 1 }) {
        const QPainterPath low = jetPath(side, s.spray, 0.6);
        p.strokePath(low, QPen(stream, 3 + 3 * s.spray, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPainterPath high = jetPath(side, s.spray, 1);
        p.strokePath(high, QPen(stream, 4 + 6 * s.spray, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        flowMarks(p, high, s.sprayPhase, s.spray);
        drops(p, high, side, s);
    }
}

void drawHallFlood(QPainter& p, const Scene& s)
{
    if (s.hallWater <= 0)
        return;
    const double left = hall.left() + wallThickness;
    const double right = hall.right() - wallThickness;
    QPainterPath water = waves(left, right, floorY - s.hallWater, s.sprayPhase);
    water.lineTo(right, floorY);
    water.lineTo(left, floorY);
    water.closeSubpath();
    QColor colour = palette::water;
    colour.setAlpha(200);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(water);
}

} // namespace art::paint
