// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/qt/FrameFolder.h"

// Things that can sit where a frame file should be.
enum class Hostile {
    Missing,
    Empty,
    CutInHeader,
    PixelsCutShort,
    RlePixelsCutShort,
    RandomBytes,
    Png,
    Huge,
    HugeRle,
    NegativeWidth,
    Directory,
    DevZeroLink,
    NamedPipe,
    HalfCopied,
};

// Puts the hostile kind in place of frame n, whatever was there.
void makeHostile(const QtFrameFolder& folder, int n, Hostile kind);
// Puts an ordinary 600 × 400 frame n back, whatever was there.
void restoreFrame(const QtFrameFolder& folder, int n);
