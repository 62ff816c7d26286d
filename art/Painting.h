// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "art/Scene.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

class QPainter;

// The layers of one picture, painted back to front by paintScene(), and the few drawing helpers
// they share. Not for use outside art/.
namespace art::paint {

void drawLandscape(QPainter& p, const Scene& s);
void drawInstruments(QPainter& p, const Scene& s);
void drawHall(QPainter& p, const Scene& s);
void drawWaterways(QPainter& p, const Scene& s);
void drawGates(QPainter& p, const Scene& s);
void drawMachine(QPainter& p, const Scene& s);
void drawJets(QPainter& p, const Scene& s);
void drawHallFlood(QPainter& p, const Scene& s);
void drawColumn(QPainter& p, const Scene& s);
void drawArrows(QPainter& p, const Scene& s);
void drawRotor(QPainter& p, const Scene& s);
void drawCover(QPainter& p, const Scene& s);
void drawKey(QPainter& p, const Scene& s);
void drawLabels(QPainter& p, const Scene& s);

// Every solid part has the same dark outline.
void outlined(QPainter& p, const QColor& fill, double pen = 1.5);
QColor mix(const QColor& a, const QColor& b, double t);
// Water darkens as its pressure rises.
QColor pressedWater(const Scene& s);
// Water thrown up into the hall, lighter than water that stands.
QColor stream();
// Water standing on the hall floor: see-through, so what stands in it stays in sight.
QColor hallFlood();
// The short light dashes of the reservoir's normal level.
QPen levelDashes();
// A red arrow of the water's push; its shape says how strong.
void redArrow(QPainter& p, const QPolygonF& arrow);
// A white arrow: the reservoir's level rising.
void levelArrow(QPainter& p, const QPolygonF& arrow);
// A red cross where a bolt has snapped.
void snappedBolt(QPainter& p, const QPointF& at);
// Light dashes that travel along `path` as `phase` grows; whole phases look the same.
void flowMarks(QPainter& p, const QPainterPath& path, double phase, double strength);
// A water surface from `left` to `right` with small waves that travel right as `phase` grows.
QPainterPath waves(double left, double right, double y, double phase);

} // namespace art::paint
