// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Motion.h"
#include "art/Painting.h"
#include "art/Palette.h"

#include <QPainter>

namespace art::paint {

namespace {

// A brown gate leaf with ribs across it, hung from its stem.
void gateLeaf(QPainter& p, const QRectF& leaf, const QLineF& stem, double ribPitch)
{
    p.setPen(QPen(palette::outline, motion::stemWidth));
    p.drawLine(stem);
    outlined(p, palette::gate, 1);
    p.drawRect(leaf);
    p.setPen(QPen(mix(palette::gate, palette::outline, 0.5), 1));
    for (double rib = leaf.top() + ribPitch; rib < leaf.bottom() - 1; rib += ribPitch)
        p.drawLine(QPointF(leaf.left() + 1, rib), QPointF(leaf.right() - 1, rib));
}

} // namespace

void drawGates(QPainter& p, const Scene& s)
{
    gateLeaf(p, motion::intakeGate(s), motion::intakeStem(s), 8);
    gateLeaf(p, motion::gate(s), motion::gateStem(s), 24);
}

} // namespace art::paint
