// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/PageTimer.h"

#include "web/Page.h"

#include <cmath>

namespace web {

std::int64_t PageTimer::now() const
{
    return std::llround(page::now() * 1000.0);
}

void PageTimer::arm(const app::Schedule& schedule, std::int64_t now)
{
    // Whole milliseconds rounded up, so the page's timer never wakes the clock before its time.
    page::armClock(schedule.millisecondsLeft(now));
}

void PageTimer::disarm()
{
    page::disarmClock();
}

} // namespace web
