// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace art {

// The part of a periodic position that shows; whole periods drop out exactly, so a loop that
// advances by whole periods draws its first picture again bit for bit.
inline double fraction(double x)
{
    return x - std::floor(x);
}

} // namespace art
