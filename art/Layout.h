// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// Where the fixed parts of the unit stand in a 600 × 400 picture. Shared by the renderer and by whoever
// needs to know where a part was drawn; the parts that move are in Motion.h.
namespace art::layout {

inline constexpr int width = 600;
inline constexpr int height = 400;

inline constexpr double groundTop = 378;

// Reservoir behind the dam, upper left.
inline constexpr double reservoirBed = 170;
inline constexpr double normalLevel = 118;
inline constexpr double highLevel = 42;
inline constexpr double damLeft = 58;
inline constexpr double damRight = 80;
inline constexpr double damCrest = 38;
// The conduit leaves the reservoir through the dam, behind the intake gate, which slides in a slot
// from a hoist on the crest.
inline constexpr double conduitMouthY = 136;
inline constexpr double intakeX = damLeft + 3;
inline constexpr double intakeWidth = 14;
inline constexpr double intakeHeight = 40;
inline constexpr QRectF hoist { damLeft + 1, damCrest - 10, 18, 10 };

// The spillway: a shaft standing in the reservoir, its crest at the normal level, so only a flood
// pours over it; from its foot a tunnel runs under everything into the lower water. A thin tube, as
// it carries only the flood's excess.
inline constexpr double spillwayX = 44;
inline constexpr double spillwayBore = 6;
inline constexpr double spillwayWall = 2;
inline constexpr double spillwayTunnelY = 389;

// Machine hall: walls up to the springing of the arch, the arch above.
inline constexpr double floorY = 210;
inline constexpr QRectF hall { 190, 110, 280, 100 };
inline constexpr double wallThickness = 8;
inline constexpr double archTop = 52;
inline constexpr double archPen = 9;
// A door in the right wall; water that stands on the floor up to its sill runs out through it.
inline constexpr double doorTop = 142;
inline constexpr double floodSill = 22;
// The doorway is drawn face-on over the wall's section, wider than the wall, so the shut door reads as a
// door with its panels and knob and not as a post, and the open one as the same leaf swung out.
inline constexpr QRectF doorway { hall.right() - wallThickness / 2 - 10, doorTop, 20, floorY - floodSill - doorTop };
// Pouring out over the sill at full, the flood stands this much higher than it.
inline constexpr double pourHead = 4;
// The pressure gauge on the hall's left wall, on a pipe from the conduit where it enters the hall,
// just before the turbine; its dial carries numbers and stands low enough to keep clear of the arch,
// which it read as hung from.
inline constexpr QPointF gaugeCentre { 213, 126 };
inline constexpr double gaugeRadius = 24;
// The needle's reach, short of the rim so its tip stands on the coloured band.
inline constexpr double needleLength = gaugeRadius - 4;
// Where the card naming the cover's limit on the dial stands, right of the dial's top.
inline constexpr QPointF limitCardTopLeft { 242, 116 };
// Where the gauge's pipe is welded onto the conduit's outer wall, the one point its readings are taken
// at: the water standing over it is what the gauge shows.
inline constexpr QPointF gaugeTap { 196, 254 };

// The rotor's pit in the hall floor, the cover seat at its bottom, and the rotor at home in it; the
// gaps beside the rotor are wide enough to show what passes through them.
inline constexpr QRectF pit { 228, floorY, 144, 78 };
inline constexpr QRectF coverSeat { 244, 288, 112, 10 };
inline constexpr QRectF rotorHome { 258, 220, 84, 50 };
inline constexpr double shaftX = 300;
inline constexpr double shaftWidth = 10;
// From the rotor's underside down to the runner's hub.
inline constexpr double shaftLength = 46;

inline constexpr QPointF turbineCentre { 300, 326 };
inline constexpr double turbineRx = 46;
inline constexpr double turbineRy = 26;
// The opening from the turbine up into the pit that the cover closes.
inline constexpr QRectF throat { 262, coverSeat.top(), 76, turbineCentre.y() - 12 - coverSeat.top() };

// Foundation block under the hall; the outflow channel runs through it to the tail water.
inline constexpr QRectF foundation { 190, floorY, 310, groundTop - floorY };
inline constexpr double conduitWidth = 24;
inline constexpr double conduitWall = 4;
inline constexpr double channelY = 364;
inline constexpr QRectF tailWater { 500, 300, 100, groundTop - 300 };

// The outlet gate slides in a slot from the hall floor down across the outflow channel, hung from a
// hoist on a frame standing on the floor.
inline constexpr double gateX = 424;
inline constexpr double gateWidth = 12;
inline constexpr double gateHeight = 190;
inline constexpr double gateOpenTop = 96;
inline constexpr double gateClosedTop = groundTop - 2 - gateHeight;
inline constexpr QRectF gateHoist { gateX - 5, 80, gateWidth + 10, 9 };

// A key to the colours and arrows, top right clear of the dome's springing, and the sign of the power
// sent out, top middle.
// Its words keep a margin inside its border, and the border one from the picture's edge.
inline constexpr QRectF legend { 481, 4, 115, 101 };
inline constexpr QRectF powerSign { 268, 4, 124, 22 };

// Where a reading, as a share of the scale, stands on the dial at a distance from its centre: a classic
// dial sweeping 270 degrees clockwise, zero low on the left, full scale low on the right.
QPointF onDial(double reading, double radius);
// A number of the dial's scale and the box it is printed in: by its own tick, where no needle ever comes.
struct DialNumber {
    double reading;
    QString text;
    QRectF box;
};
std::vector<DialNumber> dialNumbers();
// Where the cover's limit's value is printed, over the level run of its leader.
QRectF limitValueBox();

QPainterPath conduitPath();
QPainterPath outflowPath();
// The outflow up to the outlet gate, where the water stands when the gate is shut, and on from it.
QPainterPath outflowBeforeGate();
QPainterPath outflowAfterGate();

// The box of the arch's middle line, and where the arch's inner edge is above x.
QRectF archBox();
double archUnderside(double x);

// The inside of the hall above its floor, under the arch.
QPainterPath hallInside();
// Where water can be: the hall, the pit and, once the cover is gone, the opening under it.
QPainterPath waterRoom();

// The flood running out of the door and down into the tail water.
QPainterPath spillPath();
// The spillway's way from its crest down the shaft and through the tunnel up into the lower water.
QPainterPath spillwayPath();
// The generator's stator either side of the rotor at home, a narrow air gap from its poles, and the
// walls of the steel housing round the pit: what the cover's halves pass behind on their way out.
std::vector<QRectF> statorBlocks();
QPainterPath housing();
// Solid things standing on the hall floor that the flood stands round, never over: the short steps up
// to the door's sill and the outlet gate frame's legs.
QPolygonF doorStepsInside();
QPainterPath gateLegs();

} // namespace art::layout
