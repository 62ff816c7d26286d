// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// One set of flat colours for every picture, so all of them read as the same drawing.
namespace art::palette {

inline constexpr QColor sky { 233, 235, 238 };
inline constexpr QColor ground { 132, 86, 48 };
inline constexpr QColor earth { 205, 188, 154 };
inline constexpr QColor concrete { 184, 181, 174 };
inline constexpr QColor outline { 70, 74, 80 };

inline constexpr QColor hallInside { 214, 217, 221 };
inline constexpr QColor hallWall { 142, 146, 152 };
inline constexpr QColor arch { 139, 79, 42 };
inline constexpr QColor gate { 150, 88, 44 };
inline constexpr QColor pitInside { 120, 126, 134 };

inline constexpr QColor water { 61, 143, 214 };
inline constexpr QColor pressedWater { 27, 72, 156 };
inline constexpr QColor waterMark { 196, 229, 252 };
inline constexpr QColor emptyPipe { 226, 231, 236 };
inline constexpr QColor pressureArrow { 214, 45, 38 };

inline constexpr QColor rotorBody { 62, 74, 90 };
inline constexpr QColor rotorPole { 205, 128, 58 };
inline constexpr QColor steel { 150, 158, 168 };
// Darker than the empty pipe around it, so the runner never reads as a drained chamber.
inline constexpr QColor runner { 104, 114, 128 };
inline constexpr QColor cover { 232, 184, 48 };

inline constexpr QColor power { 250, 200, 0 };
inline constexpr QColor powerSign { 255, 244, 196 };
inline constexpr QColor gaugeNormal { 60, 160, 70 };
inline constexpr QColor gaugeWarning { 240, 170, 30 };

inline constexpr QColor labelBox { 255, 255, 255 };
inline constexpr QColor labelText { 30, 32, 36 };

} // namespace art::palette
