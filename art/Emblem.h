// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace art {

// The program's emblem, size × size with a transparent background: a glossy blue disc bearing a
// stylised machine (rotor on its shaft over the turbine) and, where there is room, the name.
QImage renderEmblem(int size);

} // namespace art
