// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Painting.h"
#include "art/Palette.h"
#include "art/Tags.h"

#include <QPainter>

namespace art::paint {

// Paints the scene's tags in two passes over one list, first a dotted leader for each, then its
// card with the text centred on it.
void drawLabels(QPainter& p, const Scene& s)
{
    const std::vector<Tag> all = tags(s);
    // Leaders first, so none of them crosses another part's tag.
    for (const Tag& tag : all) {
        p.setPen(QPen(palette::labelText, 1));
        // Runs to the tag's centre, not its edge: the opaque card painted in the second pass hides
        // the inner end.
        p.drawLine(tag.anchor, tag.centre);
        p.setBrush(palette::labelText);
        p.drawEllipse(tag.anchor, 2, 2);
    }
    p.setFont(tagFont());
    for (const Tag& tag : all) {
        const QRectF card = tagCard(tag);
        outlined(p, palette::labelBox, 1);
        p.drawRoundedRect(card, 3, 3);
        p.setPen(palette::labelText);
        p.drawText(card, Qt::AlignCenter, tag.text);
    }
}

} // namespace art::paint
