// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Clock.h"

#include "web/Page.h"

#include <cmath>

namespace web {

namespace {

constexpr std::int64_t MicrosecondsPerSecond = 1'000'000;

std::int64_t now()
{
    return std::llround(page::now() * 1000.0);
}

} // namespace

Clock::Clock()
    : schedule_(MicrosecondsPerSecond)
{
}

void Clock::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on) {
        schedule_.start(now(), interval_);
        arm();
    } else {
        page::disarmClock();
    }
}

void Clock::setInterval(int milliseconds)
{
    interval_ = milliseconds;
    if (enabled_) {
        schedule_.start(now(), interval_);
        arm();
    }
}

bool Clock::wake()
{
    // A wake-up left from before the clock was switched off or re-timed is not a tick.
    if (!enabled_)
        return false;
    const std::int64_t time = now();
    if (!schedule_.isDue(time)) {
        arm();
        return false;
    }
    schedule_.advance(time);
    arm();
    return true;
}

void Clock::arm()
{
    page::armClock(schedule_.millisecondsLeft(now()));
}

} // namespace web
