#pragma once

#include "art/Scene.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// Where the parts of the unit stand in a 600 × 400 picture. Shared by the renderer and by whoever
// needs to know where a part was drawn.
namespace art::layout {

inline constexpr int width = 600;
inline constexpr int height = 400;

inline constexpr double groundTop = 378;

// Reservoir behind the dam, upper left.
inline constexpr double reservoirBed = 170;
inline constexpr double normalLevel = 84;
inline constexpr double highLevel = 50;
inline constexpr double damLeft = 58;
inline constexpr double damRight = 80;
inline constexpr double damCrest = 38;
// The conduit leaves the reservoir through the dam, behind an intake gate.
inline constexpr double conduitMouthY = 136;
inline constexpr double intakeX = damLeft + 3;
inline constexpr double intakeWidth = 6;

// Machine hall: walls up to the springing of the arch, the arch above.
inline constexpr double floorY = 210;
inline constexpr QRectF hall { 190, 110, 280, 100 };
inline constexpr double wallThickness = 8;
inline constexpr double archTop = 52;

// The rotor's pit in the hall floor, the cover seat at its bottom, and the rotor at home in it.
inline constexpr QRectF pit { 240, floorY, 120, 78 };
inline constexpr QRectF coverSeat { 244, 288, 112, 10 };
inline constexpr QRectF rotorHome { 258, 220, 84, 62 };
inline constexpr double shaftX = 300;
inline constexpr double shaftWidth = 10;

inline constexpr QPointF turbineCentre { 300, 326 };
inline constexpr double turbineRx = 46;
inline constexpr double turbineRy = 26;

// Foundation block under the hall; the outflow channel runs through it to the tail water.
inline constexpr QRectF foundation { 190, floorY, 310, groundTop - floorY };
inline constexpr double conduitWidth = 24;
inline constexpr double conduitWall = 4;
inline constexpr double channelY = 364;
inline constexpr QRectF tailWater { 500, 300, 100, groundTop - 300 };

// Gate 2 slides in a slot from the hall floor down across the outflow channel.
inline constexpr double gateX = 424;
inline constexpr double gateWidth = 12;
inline constexpr double gateHeight = 190;
inline constexpr double gateOpenTop = 96;
inline constexpr double gateClosedTop = groundTop - 2 - gateHeight;

QPainterPath conduitPath();
QPainterPath outflowPath();

double gateTop(const Scene& scene);

// The rotor's outline in the given scene, before its tilt, and the box around it after the tilt.
QRectF rotorBody(const Scene& scene);
QRectF rotorRect(const Scene& scene);

} // namespace art::layout
