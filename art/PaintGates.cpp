#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Painting.h"
#include "art/Palette.h"

#include <QPainter>

namespace art::paint {

using namespace layout;

namespace {

// A brown gate leaf with ribs across it, hung from a stem that reaches up to `stemTop`.
void gateLeaf(QPainter& p, const QRectF& leaf, double stemTop, double ribPitch)
{
    const double middle = leaf.center().x();
    p.setPen(QPen(palette::outline, 2));
    p.drawLine(QPointF(middle, stemTop), QPointF(middle, leaf.top()));
    outlined(p, palette::gate, 1);
    p.drawRect(leaf);
    p.setPen(QPen(mix(palette::gate, palette::outline, 0.5), 1));
    for (double rib = leaf.top() + ribPitch; rib < leaf.bottom() - 1; rib += ribPitch)
        p.drawLine(QPointF(leaf.left() + 1, rib), QPointF(leaf.right() - 1, rib));
}

} // namespace

void drawGates(QPainter& p, const Scene& s)
{
    gateLeaf(p, motion::intakeGate(s), hoist.bottom(), 8);

    const double middle = gateX + gateWidth / 2;
    gateLeaf(p, motion::gate(s), archUnderside(middle), 24);
}

} // namespace art::paint
