// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Painting.h"
#include "art/Palette.h"
#include "art/Pressure.h"
#include "art/Tags.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

// QPainter counts arcs anticlockwise from three o'clock, in sixteenths of a degree; the dial runs
// clockwise from 225 degrees, low on the left, over 270.
void dialArc(QPainter& p, double radius, double from, double to)
{
    const QRectF box(gaugeCentre - QPointF(radius, radius), gaugeCentre + QPointF(radius, radius));
    p.drawArc(box, static_cast<int>(16 * (225 - 270 * from)), static_cast<int>(-16 * 270 * (to - from)));
}

// The pipe that brings the pressure from the conduit, just before the turbine, up the wall; it is
// welded onto the conduit's outer wall with a boss, and the wall stays whole under it.
void impulsePipe(QPainter& p)
{
    QPainterPath pipe(gaugeTap);
    pipe.lineTo(gaugeTap.x(), gaugeCentre.y());
    pipe.lineTo(gaugeCentre);
    p.strokePath(pipe, QPen(palette::outline, 4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.strokePath(pipe, QPen(palette::steel, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    outlined(p, palette::steel, 1.5);
    p.drawEllipse(gaugeTap, 3.5, 3.5);
}

// Green around normal service, amber up to the cover's limit, red from there; the limit is marked
// and named, so a reading can be seen to pass it.
void gauge(QPainter& p, const Scene& s)
{
    impulsePipe(p);
    outlined(p, Qt::white, 2);
    p.drawEllipse(gaugeCentre, gaugeRadius, gaugeRadius);

    const double band = gaugeRadius - 4.5;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::gaugeNormal, 5, Qt::SolidLine, Qt::FlatCap));
    dialArc(p, band, pressure::greenStart, pressure::greenEnd);
    p.setPen(QPen(palette::gaugeWarning, 5, Qt::SolidLine, Qt::FlatCap));
    dialArc(p, band, pressure::greenEnd, pressure::coverLimit);
    p.setPen(QPen(palette::pressureArrow, 5, Qt::SolidLine, Qt::FlatCap));
    dialArc(p, band, pressure::coverLimit, 1);
    // A tick a bar, ten to full scale, longer at the numbered ones.
    p.setPen(QPen(palette::outline, 1));
    for (int tick = 0; tick <= 10; ++tick)
        p.drawLine(onDial(tick / 10.0, gaugeRadius - 1), onDial(tick / 10.0, gaugeRadius - (tick % 5 == 0 ? 8 : 5)));
    p.setFont(dialFont());
    p.setPen(palette::labelText);
    for (const DialNumber& number : dialNumbers())
        p.drawText(number.box, Qt::AlignCenter | Qt::TextDontClip, number.text);
    p.drawText(
        limitValueBox(), Qt::AlignCenter | Qt::TextDontClip, QString::number(std::lround(10 * pressure::coverLimit)));
    // The limit's mark runs out to the rim's edge under its value; the leader leaves the value level off
    // the dial's top and drops onto its card, so it never crosses the dial.
    p.setPen(QPen(palette::pressureArrow, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(onDial(pressure::coverLimit, gaugeRadius - 9), onDial(pressure::coverLimit, gaugeRadius + 1));
    p.setFont(tagFont());
    const QString limit = "предел крышки";
    const QRectF box = limitCard();
    p.setPen(QPen(palette::pressureArrow, 1));
    const double drop = box.left() + 10;
    const QPointF start(limitValueBox().right() + 2, limitValueBox().center().y());
    p.drawPolyline(QPolygonF({ start, QPointF(drop, start.y()), QPointF(drop, box.top()) }));
    outlined(p, palette::labelBox, 1);
    p.drawRoundedRect(box, 3, 3);
    p.setPen(palette::labelText);
    p.drawText(box, Qt::AlignCenter, limit);

    p.setPen(QPen(palette::outline, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(gaugeCentre, onDial(s.conduitFull ? s.pressure : 0, needleLength));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::outline);
    p.drawEllipse(gaugeCentre, 3, 3);

    const QRectF plate = readingCard();
    outlined(p, palette::labelBox, 1);
    p.drawRoundedRect(plate, 2, 2);
    p.setFont(dialFont());
    p.setPen(palette::labelText);
    p.drawText(plate, Qt::AlignCenter, readingText(s));
}

// The normal level stays marked, so a reservoir risen above it shows by how much.
void levelMark(QPainter& p, const Scene& s)
{
    p.setPen(levelDashes());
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
