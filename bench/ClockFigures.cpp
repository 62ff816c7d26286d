// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Turns the tick times into gaps between neighbours and prints statistics of them; `times` needs
// at least two entries, since the mean divides by the number of gaps.
void printClockFigures(const char* source, int interval, const std::vector<double>& times)
{
    std::vector<double> deviations;
    for (std::size_t i = 1; i < times.size(); ++i)
        deviations.push_back(std::abs(times[i] - times[i - 1] - interval));
    std::sort(deviations.begin(), deviations.end());
    const auto count = static_cast<double>(times.size() - 1);
    const double span = times.back() - times.front();
    // Nearest rank, counted from zero: 66 intervals give ceil(65.34) - 1 = 65, the largest
    // deviation.
    const auto p99 = static_cast<std::size_t>(std::ceil(0.99 * count)) - 1;
    std::printf("clock.%s.%dms.mean_interval_ms %.3f\n", source, interval, span / count);
    std::printf(
        "clock.%s.%dms.mean_error_pct %.3f\n", source, interval, 100.0 * std::abs(span / count - interval) / interval);
    std::printf("clock.%s.%dms.p99_deviation_ms %.3f\n", source, interval, deviations[p99]);
    // Keeps its sign, unlike the error above: positive means the last tick came late.
    std::printf("clock.%s.%dms.drift_over_66_ms %.3f\n", source, interval, span - count * interval);
}
