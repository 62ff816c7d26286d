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

// The tags of a scene; a part is named only while its name helps, the cover only while it is seated.
std::vector<Tag> tags(const Scene& s);

QFont tagFont();
QRectF tagCard(const Tag& tag);

} // namespace art
