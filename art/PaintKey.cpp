// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Layout.h"
#include "art/Painting.h"
#include "art/Palette.h"
#include "art/Tags.h"

#include <algorithm>

#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

constexpr double rowHeight = 14;
constexpr double swatch = 18;

// A bolt of lightning, the sign of current, in a box of the given size.
QPolygonF lightning(const QRectF& box)
{
    const auto at = [&](double u, double v) { return box.topLeft() + QPointF(u * box.width(), v * box.height()); };
    return { at(0.6, 0), at(0.15, 0.55), at(0.45, 0.55), at(0.35, 1), at(0.85, 0.4), at(0.55, 0.4), at(0.75, 0) };
}

// What the colours and marks mean, once for every picture.
void key(QPainter& p)
{
    outlined(p, palette::labelBox, 1);
    p.drawRoundedRect(legend, 3, 3);
    p.setFont(keyFont());
    const double left = legend.left() + 5;
    const auto row = [&](int i) { return QRectF(left, legend.top() + 3 + i * rowHeight, swatch, rowHeight - 4); };
    const QStringList texts { "вода", "высокое давление", "сила воды, подъём", "течение воды", "лопнувший болт" };

    p.setPen(Qt::NoPen);
    p.setBrush(palette::water);
    p.drawRect(row(0));
    p.setBrush(palette::pressedWater);
    p.drawRect(row(1));
    const QRectF arrow = row(2);
    const double middle = arrow.center().y();
    redArrow(p,
        QPolygonF({ { left + 5, arrow.bottom() }, { left + 5, middle }, { left, middle },
            { left + swatch / 2, arrow.top() - 1 }, { left + swatch, middle }, { left + swatch - 5, middle },
            { left + swatch - 5, arrow.bottom() } }),
        1);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::water);
    p.drawRect(row(3));
    p.setPen(QPen(palette::waterMark, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(left + 3, row(3).center().y()), QPointF(left + swatch - 3, row(3).center().y()));

    snappedBolt(p, row(4).center());

    p.setPen(palette::labelText);
    for (int i = 0; i < texts.size(); ++i)
        p.drawText(row(i).adjusted(swatch + 5, -2, 120, 2), Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
}

// Lit while the generator sends power out, grey once it no longer does.
void power(QPainter& p, const Scene& s)
{
    p.setPen(QPen(palette::outline, 1.5));
    for (const double x : { powerSign.center().x() - 8, powerSign.center().x() + 8 })
        p.drawLine(QPointF(x, powerSign.bottom()), QPointF(x, archTop));
    const bool on = s.power > 0;
    outlined(p, on ? palette::powerSign : palette::labelBox, 1);
    p.drawRoundedRect(powerSign, 3, 3);
    const QRectF bolt(powerSign.left() + 6, powerSign.top() + 3, 12, powerSign.height() - 6);
    p.setPen(QPen(palette::outline, 1));
    p.setBrush(on ? mix(palette::powerSign, palette::power, std::clamp(s.power, 0.3, 1.0)) : palette::labelBox);
    p.drawPolygon(lightning(bolt));
    p.setFont(tagFont());
    p.setPen(palette::labelText);
    p.drawText(powerSign.adjusted(bolt.width() + 8, 0, 0, 0), Qt::AlignCenter, on ? "Ток в сеть" : "Тока нет");
}

} // namespace

void drawKey(QPainter& p, const Scene& s)
{
    key(p);
    power(p, s);
}

} // namespace art::paint
