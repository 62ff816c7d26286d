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

// The two gates' leaves, and the stems they hang from, each from its hoist.
QRectF intakeGate(const Scene& s);
double gateTop(const Scene& s);
QRectF gate(const Scene& s);
QLineF intakeStem(const Scene& s);
QLineF gateStem(const Scene& s);
// How much of the outflow the outlet gate's edge has come down across, 0 … 1.
double outflowBlocked(const Scene& s);
inline constexpr double stemWidth = 3;

// A part's centre and how far it has turned, degrees clockwise.
struct Pose {
    double x;
    double y;
    double angle;
};

// The rotor: where it stands, its outline before the turn and the box around it after, and its
// outline as drawn; and its shaft's, which a rotor torn out leaves standing on the runner.
Pose rotorPose(const Scene& s);
// The keys of its way out of the pit: the first `ridingKeys` borne up by the water, the rest tumbling
// out onto the hall floor, which the run shows one a frame.
inline constexpr int rotorKeys = 15;
inline constexpr int ridingKeys = 6;
// How far along that way the rotor is, 0 … 1, `frames` after the cover goes, when the push under it ends
// `pushFrames` after: it rides up over those frames and tumbles one key a frame from the one the push ends.
double rotorWay(int frames, int pushFrames);
QRectF rotorBody(const Scene& s);
QRectF rotorRect(const Scene& s);
QPolygonF rotorOutline(const Scene& s);
QPolygonF shaftOutline(const Scene& s);
// The jagged top of the stump a torn-out rotor leaves standing on the runner's hub.
double stumpTop();

// The two halves of the cover.
std::array<Pose, 2> coverPoses(const Scene& s);
// The halves close about the shaft, and each fits tilted in the room under the rotor beside it.
inline constexpr double coverLength = 48;
inline constexpr double coverThickness = 10;
QPolygonF coverHalf(const Pose& pose);
// The cover's bolts, two to a half, in the order they snap, as points on the halves.
inline constexpr int boltCount = 4;
std::array<QPointF, boltCount> boltsAt(const Scene& s);

// The red arrows of the water pushing up: on the seated cover and on its halves breaking loose, then
// on the rotor while it is still over its pit; and the one of the reservoir while it rises.
std::vector<QPolygonF> pressureArrows(const Scene& s);
double pressureArrowStrength(const Scene& s);
// How dark the water is, by the key's "high pressure", before the arrows on the seated cover show.
inline constexpr double plainlyDark = 0.5;
// In the frame the cover breaks loose its halves are still over the opening, lifted off their seat.
bool coverOverOpening(const Scene& s);
// The reservoir's surface.
double reservoirLevel(const Scene& s);
std::vector<QPolygonF> levelArrows(const Scene& s);
// The flood's rain, falling from under its tag at the top left into the reservoir.
inline constexpr QRectF rainCloud { 2, 4, 68, 18 };
std::vector<QLineF> rain(const Scene& s);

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
// The water rising out of the pit under the rotor while it rides up on it, empty otherwise; and the
// water pouring off from under it on both sides.
QRectF column(const Scene& s);
std::vector<Stream> pours(const Scene& s);
// Once the cover is gone, the way the conduit's water takes instead of the runner: out of the
// turbine's side, up through the opening and into the pit; empty while the cover holds.
QPainterPath bypass(const Scene& s);
// Once the rotor is off the water, the water welling up over the whole mouth of the open pit.
QPainterPath welling(const Scene& s);
// The lower water's surface, raised by a flood.
double tailLevel(const Scene& s);
// The surface of the water the drained conduit still stands in: the flood in the hall, else the
// water left in the pit, else the lower water.
double standingLevel(const Scene& s);
// Where the water in the conduit stands: over the conduit's top while full, at the water it runs out
// into once it drains.
double conduitSurface(const Scene& s);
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
