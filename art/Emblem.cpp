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

void machine(QPainter& p, double dy)
{
    const QColor light(250, 252, 255);
    p.setPen(QPen(QColor(8, 36, 96), 1.5));
    p.setBrush(light);
    p.drawEllipse(QPointF(64, 80 + dy), 30, 11);
    p.drawRect(QRectF(60, 52 + dy, 8, 24));
    p.drawRoundedRect(QRectF(40, 26 + dy, 48, 30), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::rotorPole);
    // Poles narrowing towards the drum's edges, as in the frame pictures.
    constexpr QRectF poles[] { { 44, 30, 4, 22 }, { 53, 30, 8, 22 }, { 67, 30, 8, 22 }, { 80, 30, 4, 22 } };
    for (const QRectF& pole : poles)
        p.drawRect(pole.translated(0, dy));
}

void name(QPainter& p)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(19);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 92, unit, 24), Qt::AlignCenter, "Kestrum");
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
    // Below 96 pixels the name is too small to read; the machine takes the middle instead.
    const bool named = size >= 96;
    machine(p, named ? -4 : 6);
    if (named)
        name(p);
    gloss(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace art
