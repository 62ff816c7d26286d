// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Emblem.h"

#include "art/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace art {

namespace {

// Drawn on a 128-unit square whatever the size.
constexpr double unit = 128;
constexpr QPointF centre { 64, 64 };
constexpr double nameTop = 82;
constexpr double nameHeight = 20;

void disc(QPainter& p)
{
    QRadialGradient body(QPointF(48, 40), 96);
    body.setColorAt(0, QColor(120, 190, 250));
    body.setColorAt(0.55, QColor(28, 104, 206));
    body.setColorAt(1, QColor(10, 44, 120));
    p.setPen(QPen(QColor(8, 36, 96), 2.5));
    p.setBrush(body);
    p.drawEllipse(centre, 61, 61);
}

// A rotor drum with its poles on a short shaft over a turbine runner, in the frames' colours.
void machine(QPainter& p, double dy)
{
    const QColor light(250, 252, 255);
    const QPen edge(QColor(8, 36, 96), 2);
    p.translate(0, dy);

    p.setPen(edge);
    p.setBrush(light);
    p.drawRect(QRectF(59, 54, 10, 14));
    const QPolygonF runner { { 40, 66 }, { 88, 66 }, { 78, 86 }, { 50, 86 } };
    p.drawPolygon(runner);
    p.setPen(QPen(QColor(8, 36, 96), 2.5));
    for (const double x : { 52.0, 64.0, 76.0 })
        p.drawLine(QPointF(x, 69), QPointF(x + (64 - x) * 0.25, 83));

    p.setPen(edge);
    p.setBrush(palette::rotorBody);
    p.drawRoundedRect(QRectF(36, 22, 56, 34), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::rotorPole);
    // Poles narrowing towards the drum's edges, as in the frame pictures.
    constexpr QRectF poles[] { { 40.5, 27, 3, 24 }, { 49, 27, 6, 24 }, { 60, 27, 8, 24 }, { 73, 27, 6, 24 },
        { 84.5, 27, 3, 24 } };
    for (const QRectF& pole : poles)
        p.drawRect(pole);
    p.translate(0, -dy);
}

// The same machine for icons of a few pixels: a drum with three poles, shaft and runner on a grid of 8 units, a
// pixel at 16, so that its edges stay sharp, and no outlines or blades to blur.
void simpleMachine(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 252, 255));
    p.drawRect(QRectF(56, 64, 16, 16));
    p.drawPolygon(QPolygonF { { 32, 80 }, { 96, 80 }, { 84, 104 }, { 44, 104 } });
    p.setBrush(palette::rotorBody);
    p.drawRect(QRectF(24, 24, 80, 40));
    p.setBrush(palette::rotorPole);
    for (const QRectF& pole : { QRectF(32, 32, 16, 24), QRectF(56, 32, 16, 24), QRectF(80, 32, 16, 24) })
        p.drawRect(pole);
}

// Kept to the part of the disc wide enough for it, with a margin each side, so the rim never touches a letter.
void name(QPainter& p)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, nameTop, unit, nameHeight), Qt::AlignCenter, "Kestrum");
}

void gloss(QPainter& p)
{
    QLinearGradient shine(0, 5, 0, 62);
    shine.setColorAt(0, QColor(255, 255, 255, 170));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QRectF(18, 5, 92, 54));
}

} // namespace

QImage renderEmblem(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / unit, size / unit);
    disc(p);
    if (size < 32) {
        // A few pixels: a plain shape reads where the detailed one and its gloss would blur.
        simpleMachine(p);
    } else if (size < 96) {
        // The name would be too small to read; the machine takes the middle instead.
        machine(p, 8);
        gloss(p);
    } else {
        machine(p, -6);
        name(p);
        gloss(p);
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace art
