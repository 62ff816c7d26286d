#include "art/Layout.h"
#include "art/Painting.h"
#include "art/Palette.h"

#include <QFontMetricsF>
#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

// A name on a white tag, with a leader line ending in a dot on the part it names.
struct Tag {
    QString text;
    QPointF part;
    QPointF centre;
};

QFont tagFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

void leader(QPainter& p, const Tag& tag)
{
    p.setPen(QPen(palette::labelText, 1));
    p.drawLine(tag.part, tag.centre);
    p.setBrush(palette::labelText);
    p.drawEllipse(tag.part, 2, 2);
}

void card(QPainter& p, const Tag& tag)
{
    QRectF box = QFontMetricsF(tagFont()).boundingRect(tag.text).adjusted(-5, -2, 5, 2);
    box.moveCenter(tag.centre);
    outlined(p, palette::labelBox, 1);
    p.drawRoundedRect(box, 3, 3);
    p.setFont(tagFont());
    p.setPen(palette::labelText);
    p.drawText(box, Qt::AlignCenter, tag.text);
}

} // namespace

void drawLabels(QPainter& p, const Scene& s)
{
    const QRectF rotor = rotorRect(s);
    const Tag tags[] {
        { "Turbine", turbineCentre + QPointF(-32, 14), { 224, 360 } },
        { "Rotor", { rotor.right() - 6, rotor.center().y() }, { rotor.right() + 34, rotor.center().y() } },
        { "Gate 2", { gateX + 2, gateTop(s) + 12 }, { gateX - 34, 92 } },
    };
    // Leaders first, so none of them crosses another part's tag.
    for (const Tag& tag : tags)
        leader(p, tag);
    for (const Tag& tag : tags)
        card(p, tag);
}

} // namespace art::paint
