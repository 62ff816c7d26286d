// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "art/Scene.h"

#include <array>
#include <vector>

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// Where the parts that move stand in a given scene. The renderer draws them from here, and whoever
// needs to keep clear of them asks here too.
namespace art::motion {

// The two gates' leaves, and the stems they hang from: Gate 1's from its hoist, Gate 2's from the arch.
QRectF intakeGate(const Scene& s);
double gateTop(const Scene& s);
QRectF gate(const Scene& s);
QLineF intakeStem(const Scene& s);
QLineF gateStem(const Scene& s);
inline constexpr double stemWidth = 2;

// The rotor's outline in the given scene, before its tilt, and the box around it after the tilt.
QRectF rotorBody(const Scene& s);
QRectF rotorRect(const Scene& s);
// The tilted rotor and its shaft, as drawn.
QPolygonF rotorOutline(const Scene& s);
QPolygonF shaftOutline(const Scene& s);
// The middle of the rotor's top edge, tilt included.
QPointF rotorCrown(const Scene& s);

// One half of the cover: its centre and how far it has turned, degrees.
struct Pose {
    double x;
    double y;
    double angle;
};
std::array<Pose, 2> coverPoses(const Scene& s);
inline constexpr double coverLength = 54;
inline constexpr double coverThickness = 10;
QPolygonF coverHalf(const Pose& pose);

// The red arrows of the pressure under the seated cover, none once it is gone; and of the reservoir
// risen above its normal level.
std::vector<QPolygonF> pressureArrows(const Scene& s);
std::vector<QPolygonF> levelArrows(const Scene& s);

// A line of water of the given width.
struct Stream {
    QPainterPath path;
    double width;
};
// The jets out of the pit, low ones first.
std::vector<Stream> jets(const Scene& s);
// Drops thrown off the jets, and their radius.
std::vector<QPointF> drops(const Scene& s);
inline constexpr double dropRadius = 2.5;
// The water rising out of the pit under a lifted rotor, empty while the rotor is home; and, once the
// rotor rides above the flood, the water pouring off from under it on both sides.
QRectF column(const Scene& s);
std::vector<Stream> pours(const Scene& s);
// How much of the flood runs out of the door, 0 … 1, and how wide that stream is.
double spill(const Scene& s);
double spillWidth(const Scene& s);

// What moves or changes in a picture, as the area it covers.
struct Part {
    QString name;
    QPainterPath area;
};
std::vector<Part> movingParts(const Scene& s);

} // namespace art::motion
