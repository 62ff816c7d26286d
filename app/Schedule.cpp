// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Schedule.h"

#include <algorithm>

namespace app {

namespace {

// (a × b) / c for a clock count and a unit conversion, rounded up, without overflowing for any count a
// running program reaches.
std::int64_t scaledUp(std::int64_t a, std::int64_t b, std::int64_t c)
{
    return (a / c) * b + ((a % c) * b + c - 1) / c;
}

} // namespace

Schedule::Schedule(std::int64_t countsPerSecond)
    : countsPerSecond_(countsPerSecond)
{
}

void Schedule::start(std::int64_t now, int intervalMilliseconds)
{
    interval_ = scaledUp(intervalMilliseconds, countsPerSecond_, 1000);
    due_ = now + interval_;
}

void Schedule::advance(std::int64_t now)
{
    due_ += interval_;
    if (due_ <= now)
        due_ = now + interval_;
}

std::int64_t Schedule::relativeDueTime(std::int64_t now) const
{
    // Zero would be read as an absolute time; the least relative one is a single unit.
    return -std::max<std::int64_t>(1, scaledUp(std::max<std::int64_t>(0, due_ - now), 10'000'000, countsPerSecond_));
}

unsigned Schedule::millisecondsLeft(std::int64_t now) const
{
    return static_cast<unsigned>(scaledUp(std::max<std::int64_t>(0, due_ - now), 1000, countsPerSecond_));
}

} // namespace app
