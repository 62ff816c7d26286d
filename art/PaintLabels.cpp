#include "art/Layout.h"
#include "art/Painting.h"
#include "art/Palette.h"

#include <QFontMetricsF>
#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

// A name on a white tag with a leader line ending in a dot on the part it names.
void label(QPainter& p, const QString& text, QPointF part, QPointF tagCentre)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    QRectF tag = QFontMetricsF(font).boundingRect(text).adjusted(-5, -2, 5, 2);
    tag.moveCenter(tagCentre);

    p.setPen(QPen(palette::labelText, 1));
    p.drawLine(part, tagCentre);
    p.setBrush(palette::labelText);
    p.drawEllipse(part, 2, 2);
    outlined(p, palette::labelBox, 1);
    p.drawRoundedRect(tag, 3, 3);
    p.setFont(font);
    p.setPen(palette::labelText);
    p.drawText(tag, Qt::AlignCenter, text);
}

} // namespace

void drawLabels(QPainter& p, const Scene& s)
{
    label(p, "Turbine", turbineCentre + QPointF(-32, 14), { 224, 360 });
    const QRectF rotor = rotorRect(s);
    label(p, "Rotor", { rotor.right() - 6, rotor.center().y() }, { rotor.right() + 40, rotor.center().y() });
    const double gateTop = lerp(gateOpenTop, gateClosedTop, s.gateClosed);
    label(p, "Gate 2", { gateX + 2, gateTop + 12 }, { 384, 92 });
}

} // namespace art::paint
