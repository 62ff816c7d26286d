// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Painting.h"
#include "art/Palette.h"
#include "art/Pressure.h"
#include "art/Tags.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include <QFontMetricsF>
#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

// Degrees clockwise from straight up, over the dial's upper half: 0 at the left, the cover's limit on
// top, full scale at the right, so the numbers stand well apart and the half below holds the unit.
double dialAngle(double reading)
{
    return -90 + 180 * reading;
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
    p.drawArc(box, static_cast<int>(16 * (90 - dialAngle(from))), static_cast<int>(-16 * 180 * (to - from)));
}

// The pipe that brings the pressure from the conduit, just before the turbine, up the wall.
void impulsePipe(QPainter& p)
{
    QPainterPath pipe(gaugeTap);
    pipe.lineTo(gaugeTap.x(), gaugeCentre.y());
    pipe.lineTo(gaugeCentre);
    p.strokePath(pipe, QPen(palette::outline, 4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.strokePath(pipe, QPen(palette::steel, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

// Green up to the normal reading, amber up to the cover's limit, red from there; the limit is marked
// and named, so a reading can be seen to pass it.
void gauge(QPainter& p, const Scene& s)
{
    impulsePipe(p);
    outlined(p, Qt::white, 2);
    p.drawEllipse(gaugeCentre, gaugeRadius, gaugeRadius);

    const double band = gaugeRadius - 4;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::gaugeNormal, 4, Qt::SolidLine, Qt::FlatCap));
    dialArc(p, band, pressure::greenStart, pressure::greenEnd);
    p.setPen(QPen(palette::gaugeWarning, 4, Qt::SolidLine, Qt::FlatCap));
    dialArc(p, band, pressure::greenEnd, pressure::coverLimit);
    p.setPen(QPen(palette::pressureArrow, 4, Qt::SolidLine, Qt::FlatCap));
    dialArc(p, band, pressure::coverLimit, 1);
    // A scale, a tick every tenth, so a reading can be told from the next.
    p.setPen(QPen(palette::outline, 1));
    for (int tick = 0; tick <= 10; ++tick)
        p.drawLine(onDial(tick / 10.0, gaugeRadius - 1), onDial(tick / 10.0, gaugeRadius - (tick % 5 == 0 ? 6 : 3)));
    // Numbers in bar at the long ticks: normal service reads about 4, the cover's limit 5, so the limit
    // is seen to be a modest margin over normal and not a far-off red.
    QFont digits = tagFont();
    digits.setPixelSize(9);
    p.setFont(digits);
    p.setPen(palette::labelText);
    // The ends' numbers stand under their ticks, where a needle at rest does not hide the 0, and the unit
    // under them.
    const std::array<std::pair<QPointF, QString>, 4> numbers { { { { -8, 4.5 }, "0" }, { { -6, -7 }, "5" },
        { { 8, 4.5 }, "10" }, { { 0, 12.5 }, "бар" } } };
    for (const auto& [at, text] : numbers)
        p.drawText(QRectF(gaugeCentre + at - QPointF(10, 5), QSizeF(20, 10)), Qt::AlignCenter, text);
    p.setPen(QPen(palette::pressureArrow, 2.5, Qt::SolidLine, Qt::FlatCap));
    const QPointF limitOut = onDial(pressure::coverLimit, gaugeRadius);
    p.drawLine(onDial(pressure::coverLimit, gaugeRadius - 8), limitOut);
    // Named beside the dial, on a leader from its mark.
    p.setFont(tagFont());
    const QString limit = "предел крышки";
    const QRectF box = limitCard();
    p.setPen(QPen(palette::pressureArrow, 1));
    p.drawLine(limitOut, QPointF(box.left(), box.center().y()));
    outlined(p, palette::labelBox, 1);
    p.drawRoundedRect(box, 3, 3);
    p.setPen(palette::labelText);
    p.drawText(box, Qt::AlignCenter, limit);

    p.setPen(QPen(palette::outline, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(gaugeCentre, onDial(s.conduitFull ? s.pressure : 0, gaugeRadius - 3));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::outline);
    p.drawEllipse(gaugeCentre, 2.5, 2.5);
}

// The normal level stays marked, so a reservoir risen above it shows by how much.
void levelMark(QPainter& p, const Scene& s)
{
    // Dashed as in the key, short against the flow marks' long ones.
    QPen dashes(palette::waterMark, 1.5, Qt::SolidLine, Qt::FlatCap);
    dashes.setDashPattern({ 2, 1.5 });
    p.setPen(dashes);
    p.drawLine(QPointF(0, normalLevel + 1), QPointF(damLeft, normalLevel + 1));
    // The flood's rain, and a white arrow for the level rising: red is kept for the water's push.
    p.setPen(QPen(mix(palette::water, palette::pressedWater, 0.4), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& streak : motion::rain(s))
        p.drawLine(streak);
    for (const QPolygonF& arrow : motion::levelArrows(s))
        levelArrow(p, arrow);
}

} // namespace

void drawInstruments(QPainter& p, const Scene& s)
{
    levelMark(p, s);
    gauge(p, s);
}

} // namespace art::paint
