// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Painting.h"
#include "art/Palette.h"
#include "art/Periodic.h"
#include "art/Pressure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace art::paint {

// Only sets the painter's state, which stays for every shape drawn until the pen or brush is set
// again.
void outlined(QPainter& p, const QColor& fill, double pen)
{
    p.setPen(QPen(palette::outline, pen));
    p.setBrush(fill);
}

// Blends each channel, alpha included: t = 0 gives a, 1 gives b. Keep t within 0 … 1, as std::lerp
// extrapolates beyond it.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(std::lerp(a.redF(), b.redF(), t)),
        static_cast<float>(std::lerp(a.greenF(), b.greenF(), t)),
        static_cast<float>(std::lerp(a.blueF(), b.blueF(), t)),
        static_cast<float>(std::lerp(a.alphaF(), b.alphaF(), t)));
}

QColor pressedWater(const Scene& s)
{
    return mix(palette::water, palette::pressedWater, pressure::darkness(s.pressure));
}

QColor stream()
{
    return mix(palette::water, palette::waterMark, 0.25);
}

QColor hallFlood()
{
    QColor colour = palette::water;
    // Of 255, so what was painted before it shows through.
    colour.setAlpha(150);
    return colour;
}

QPen levelDashes()
{
    // Short against the flow marks' long ones.
    QPen dashes(palette::waterMark, 1.5, Qt::SolidLine, Qt::FlatCap);
    // Qt counts dashes in pen widths: at 1.5 wide these are 3 long with gaps of 2.25.
    dashes.setDashPattern({ 2, 1.5 });
    return dashes;
}

void redArrow(QPainter& p, const QPolygonF& arrow)
{
    // Always the key's red, never thinned over the water: the arrow's size tells the strength.
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(palette::pressureArrow);
    p.drawPolygon(arrow);
}

void levelArrow(QPainter& p, const QPolygonF& arrow)
{
    p.setPen(QPen(palette::pressedWater, 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
}

void snappedBolt(QPainter& p, const QPointF& at)
{
    // Bold, on a light rim as the red arrows are, so it stands out on the yellow cover as on the key's white.
    QPainterPath cross(at + QPointF(-4, -4));
    cross.lineTo(at + QPointF(4, 4));
    cross.moveTo(at + QPointF(4, -4));
    cross.lineTo(at + QPointF(-4, 4));
    // The wider white stroke goes first, leaving a rim of 1.25 on each side of the red.
    p.strokePath(cross, QPen(Qt::white, 5.5, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(cross, QPen(palette::pressureArrow, 3, Qt::SolidLine, Qt::RoundCap));
}

void flowMarks(QPainter& p, const QPainterPath& path, double phase, double strength)
{
    if (strength <= 0)
        return;
    constexpr double width = 3;
    constexpr double dash = 12;
    constexpr double gap = 18;
    QColor colour = palette::waterMark;
    colour.setAlphaF(static_cast<float>(std::min(strength, 1.0)));
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap);
    // Divided by the width because Qt measures pattern and offset in pen widths: 4 on, 6 off.
    pen.setDashPattern({ dash / width, gap / width });
    const double travelled = fraction(phase) * (dash + gap);
    // The offset shrinks as the marks travel, which moves them forward along the path. A quarter
    // of the period is 7.5 travelled, an offset of 7.5 pen widths; none travelled gives 10, a
    // whole period, which looks the same as 0.
    pen.setDashOffset((dash + gap - travelled) / width);
    p.strokePath(path, pen);
}

// The path is open and runs from left to right, so a caller can go on from its right end to close
// a body of water below it.
QPainterPath waves(double left, double right, double y, double phase)
{
    constexpr double wavelength = 30;
    constexpr double amplitude = 1.6;
    const double shift = fraction(phase);
    // Points lie at most 2 apart: a span of 101 takes 51 steps. The right end must lie beyond the
    // left, since steps is a divisor below.
    const int steps = static_cast<int>(std::ceil((right - left) / 2));
    QPainterPath surface;
    for (int i = 0; i <= steps; ++i) {
        const double x = std::lerp(left, right, static_cast<double>(i) / steps);
        // Subtracting the shift moves the crests to the right as it grows, by one wavelength for a
        // shift of 1.
        const QPointF point(x, y + amplitude * std::sin(2 * std::numbers::pi * (x / wavelength - shift)));
        if (i == 0)
            surface.moveTo(point);
        else
            surface.lineTo(point);
    }
    return surface;
}

} // namespace art::paint
