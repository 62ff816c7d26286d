// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Painting.h"
#include "art/Palette.h"

#include <cmath>
#include <numbers>

#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

constexpr double redZone = 0.75;

// 0 with the conduit empty; the needle stands at the normal mark while the unit runs and swings
// into the red as the pressure climbs.
double gaugeReading(const Scene& s)
{
    if (!s.conduitFull)
        return 0;
    const double rest = s.intakeOpen ? 0.35 : 0.2;
    return rest + (0.95 - rest) * s.pressure;
}

// Degrees clockwise from straight up, over a 270° dial.
double dialAngle(double reading)
{
    return -135 + 270 * reading;
}

QPointF onDial(double reading, double radius)
{
    const double a = dialAngle(reading) * std::numbers::pi / 180;
    return gaugeCentre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

// QPainter counts arcs anticlockwise from three o'clock, in sixteenths of a degree.
void dialArc(QPainter& p, double radius, double from, double to)
{
    const QRectF box(gaugeCentre - QPointF(radius, radius), gaugeCentre + QPointF(radius, radius));
    p.drawArc(box, static_cast<int>(16 * (90 - dialAngle(from))), static_cast<int>(-16 * 270 * (to - from)));
}

void gauge(QPainter& p, const Scene& s)
{
    outlined(p, palette::steel, 1);
    p.drawRect(QRectF(QPointF(gaugeCentre.x() - 2, gaugeCentre.y() + gaugeRadius), QPointF(gaugeCentre.x() + 2, 150)));
    outlined(p, Qt::white, 2);
    p.drawEllipse(gaugeCentre, gaugeRadius, gaugeRadius);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::outline, 1));
    for (double mark = 0; mark <= 1; mark += 0.25)
        p.drawLine(onDial(mark, gaugeRadius - 2), onDial(mark, gaugeRadius - 6));
    p.setPen(QPen(palette::pressureArrow, 4, Qt::SolidLine, Qt::FlatCap));
    dialArc(p, gaugeRadius - 4, redZone, 1);

    p.setPen(QPen(palette::outline, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(gaugeCentre, onDial(gaugeReading(s), gaugeRadius - 4));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::outline);
    p.drawEllipse(gaugeCentre, 2.5, 2.5);
}

// The normal level stays marked, so a reservoir risen above it shows by how much.
void levelMark(QPainter& p, const Scene& s)
{
    QPen dashes(palette::waterMark, 1.5, Qt::DashLine, Qt::FlatCap);
    p.setPen(dashes);
    p.drawLine(QPointF(0, normalLevel + 1), QPointF(damLeft, normalLevel + 1));
    for (const QPolygonF& arrow : motion::levelArrows(s))
        redArrow(p, arrow, s.headLevel);
}

} // namespace

void drawInstruments(QPainter& p, const Scene& s)
{
    levelMark(p, s);
    gauge(p, s);
}

} // namespace art::paint
