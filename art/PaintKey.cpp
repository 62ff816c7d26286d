// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Layout.h"
#include "art/Painting.h"
#include "art/Palette.h"
#include "art/Tags.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

constexpr double rowHeight = 12;
constexpr double swatch = 10;

// A bolt of lightning, the sign of current, in a box of the given size.
QPolygonF lightning(const QRectF& box)
{
    const auto at = [&](double u, double v) { return box.topLeft() + QPointF(u * box.width(), v * box.height()); };
    return { at(0.6, 0), at(0.15, 0.55), at(0.45, 0.55), at(0.35, 1), at(0.85, 0.4), at(0.55, 0.4), at(0.75, 0) };
}

// What the colours and marks mean, once for every picture: one mark for each meaning.
void key(QPainter& p)
{
    outlined(p, palette::labelBox, 1);
    p.drawRoundedRect(legend, 3, 3);
    p.setFont(keyFont());
    const double left = legend.left() + 2;
    const auto row = [&](int i) { return QRectF(left, legend.top() + 4 + i * rowHeight, swatch, rowHeight - 2); };
    // The water and its flow share a row, which leaves room for larger words.
    const QStringList texts { "вода, течение", "давление выше", "вода в зале", "пустая труба", "уровень растёт",
        "норма уровня", "давит вверх", "лопнул болт" };

    p.setPen(Qt::NoPen);
    p.setBrush(palette::water);
    p.drawRect(row(0));
    p.setPen(QPen(palette::waterMark, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(left + 3, row(0).center().y()), QPointF(left + swatch - 3, row(0).center().y()));
    // Solid steps from the plain blue to the darkest, as the pictures fill a pipe with one shade at a time
    // darker as its pressure rises: a smooth blend named shades no picture shows. The plain blue is only a
    // sliver, so the swatch reads dark at a glance beside the water's.
    p.setPen(Qt::NoPen);
    const QRectF steps = row(1);
    // On whole pixels, so no blend shows at the steps' edges.
    const std::array<double, 4> edges { 0, 2, 5, swatch };
    for (std::size_t k = 0; k < 3; ++k) {
        p.setBrush(mix(palette::water, palette::pressedWater, static_cast<double>(k) / 2));
        p.drawRect(QRectF(steps.left() + edges[k], steps.top(), edges[k + 1] - edges[k], steps.height()));
    }
    // The flood on the hall floor, the same see-through blue over the hall's inside as in the pictures.
    p.setBrush(palette::hallInside);
    p.drawRect(row(2));
    p.setBrush(hallFlood());
    p.drawRect(row(2));
    outlined(p, palette::emptyPipe, 1);
    p.drawRect(row(3));
    // The picture's own arrows in small, a head on a narrower shaft, not a bare triangle.
    const auto arrowIn = [&](const QRectF& box) {
        const double x = left + swatch / 2;
        const double head = swatch / 2;
        const double half = 0.4 * head;
        const double tip = box.top() - 1;
        const double neck = tip + 1.1 * head;
        const double bottom = box.bottom() + 1;
        return QPolygonF({ { x - half, bottom }, { x - half, neck }, { x - head, neck }, { x, tip }, { x + head, neck },
            { x + half, neck }, { x + half, bottom } });
    };
    levelArrow(p, arrowIn(row(4)));
    // The reservoir's normal level as the reservoir shows it: light dashes just under a surface.
    const QRectF level = row(5);
    // Centred on a whole pixel's row, so the dashes keep their full colour.
    const double surface = std::round(level.top()) + 2;
    p.setPen(Qt::NoPen);
    p.setBrush(palette::water);
    p.drawRect(QRectF(QPointF(level.left(), surface), level.bottomRight()));
    p.setPen(levelDashes());
    p.drawLine(QPointF(left, surface + 1.5), QPointF(left + swatch, surface + 1.5));
    redArrow(p, arrowIn(row(6)));
    snappedBolt(p, row(7).center());

    p.setPen(palette::labelText);
    for (int i = 0; i < texts.size(); ++i)
        p.drawText(row(i).adjusted(swatch + 2, -3, 120, 3), Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
}

// Lit while the generator sends power out, grey once it no longer does.
void power(QPainter& p, const Scene& s)
{
    const bool on = s.power > 0;
    const QString text = powerSignText(s);
    p.setFont(tagFont());
    const QRectF sign = powerSignCard(s);
    // A board on a mast standing on the roof's crown, not hung from the air.
    p.setPen(QPen(palette::outline, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(
        QPointF(powerSign.center().x(), sign.bottom()), QPointF(powerSign.center().x(), archTop - archPen / 2 + 1));
    outlined(p, mix(palette::labelBox, palette::powerSign, s.power), 1);
    p.drawRoundedRect(sign, 3, 3);
    const QRectF bolt(sign.left() + 6, sign.top() + 3, 12, powerSign.height() - 6);
    p.setPen(QPen(palette::outline, 1));
    // Bolt and line dim with the power: a throttled flow reads as less power, not as none.
    const QColor live = mix(palette::hallWall, palette::power, s.power);
    p.setBrush(on ? mix(palette::labelBox, palette::power, s.power) : palette::labelBox);
    p.drawPolygon(lightning(bolt));
    p.setPen(palette::labelText);
    p.drawText(sign.adjusted(bolt.width() + 8, 0, 0, 0), Qt::AlignCenter, text);
    // The line on to the grid, live while power goes out; it ends at a pylon of the grid, well short of
    // the key, so it never reads as leading into it.
    const double y = powerSign.center().y();
    const double pylon = legend.left() - 14;
    const double end = pylon - 7;
    p.setPen(QPen(live, 2.5));
    if (on) {
        p.drawLine(QPointF(powerSign.right(), y), QPointF(end - 6, y));
    } else {
        // Cut off the grid, the line's switch stands open: why no current goes out.
        const double gap = (sign.right() + end) / 2;
        p.drawLine(QPointF(sign.right(), y), QPointF(gap - 6, y));
        p.drawLine(QPointF(gap - 6, y), QPointF(gap + 5, y - 8));
        p.drawLine(QPointF(gap + 6, y), QPointF(end - 6, y));
    }
    p.setPen(QPen(palette::outline, 1));
    p.setBrush(live);
    p.drawPolygon(QPolygonF { { end - 8, y - 5 }, { end, y }, { end - 8, y + 5 } });
    p.setPen(QPen(palette::outline, 1.2));
    p.setBrush(Qt::NoBrush);
    const double top = powerSign.top() + 1;
    const double foot = powerSign.bottom() + 4;
    p.drawPolyline(QPolygonF { { pylon - 5, foot }, { pylon, top }, { pylon + 5, foot } });
    p.drawLine(QPointF(pylon - 5, top + 5), QPointF(pylon + 5, top + 5));
    p.drawLine(QPointF(pylon - 6, top + 10), QPointF(pylon + 6, top + 10));
}

} // namespace

void drawKey(QPainter& p, const Scene& s)
{
    key(p);
    power(p, s);
}

} // namespace art::paint
