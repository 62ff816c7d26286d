// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "art/Scene.h"

#include <QImage>

class QPainter;

namespace art {

// The unit in cross-section, in the given state, on a 600 × 400 canvas.
void paintScene(QPainter& painter, const Scene& scene);
QImage renderScene(const Scene& scene);

} // namespace art
