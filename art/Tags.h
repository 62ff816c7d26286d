// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "art/Scene.h"

#include <vector>

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace art {

// A name on a white card, with a leader line from the card to a dot on the part it names. `part` is
// that part's name among the moving parts (Motion.h), or the name of a part that stays put.
struct Tag {
    QString text;
    QString part;
    QPointF anchor;
    QPointF centre;
};

// How far the cover's leader keeps its dot from the bolts' crosses.
inline constexpr double boltClearance = 7;

// The tags of a scene, in the textbook's words; a gate's tag says whether it is open.
std::vector<Tag> tags(const Scene& s);

// The tags' font, and the plain one of the key to the colours.
QFont tagFont();
QFont keyFont();
QRectF tagCard(const Tag& tag);
// The card beside the gauge that names the cover's limit on its dial.
QRectF limitCard();
// The dial's figures, and the plate under the dial that gives its reading in them, with the unit.
QFont dialFont();
QRectF readingCard();
QString readingText(const Scene& s);
// The words on the sign of the power sent out: whether current goes out, and if not, whether the unit
// is ready to start, stopped and drained, or cut off the grid by its protection.
QString powerSignText(const Scene& s);
// The board the sign's words stand on, grown to fit them.
QRectF powerSignCard(const Scene& s);

} // namespace art
