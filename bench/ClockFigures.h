// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Prints the clock's figures for one run, one "name value" line each: the mean interval and its error, the 99th
// percentile deviation of one interval, and the drift over the run. times: milliseconds, from the moment the clock
// started to each tick.
void printClockFigures(const char* source, int interval, const std::vector<double>& times);
