// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Renderer.h"

#include "art/Layout.h"
#include "art/Painting.h"

#include <QPainter>

namespace art {

void paintScene(QPainter& painter, const Scene& scene)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paint::drawLandscape(painter, scene);
    paint::drawHall(painter, scene);
    paint::drawWaterways(painter, scene);
    paint::drawMachine(painter, scene);
    paint::drawGates(painter, scene);
    paint::drawJets(painter, scene);
    // A cover half jammed in the pit lies under the flood's surface.
    paint::drawCover(painter, scene);
    paint::drawHallFlood(painter, scene);
    // The gauge on the wall stays readable above the flood.
    paint::drawInstruments(painter, scene);
    // The column bears the rotor up out of the flood, between the jammed halves and in front of them.
    paint::drawColumn(painter, scene);
    paint::drawArrows(painter, scene);
    paint::drawRotor(painter, scene);
    paint::drawKey(painter, scene);
    paint::drawLabels(painter, scene);
    painter.restore();
}

QImage renderScene(const Scene& scene)
{
    QImage image(layout::width, layout::height, QImage::Format_RGB32);
    QPainter painter(&image);
    paintScene(painter, scene);
    return image;
}

} // namespace art
