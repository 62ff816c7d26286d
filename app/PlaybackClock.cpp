// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlaybackClock.h"

namespace app {

// Ties a Schedule to the front end's timer. restart begins a countdown and arms the timer from one
// reading of the time, and wake judges each wake-up. The timer is held by reference and must
// outlive the clock.
PlaybackClock::PlaybackClock(Timer& timer, std::int64_t countsPerSecond)
    : timer_(timer)
    , schedule_(countsPerSecond)
{
}

void PlaybackClock::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on)
        restart();
    else
        timer_.disarm();
}

void PlaybackClock::setInterval(int milliseconds)
{
    interval_ = milliseconds;
    if (enabled_)
        restart();
}

void PlaybackClock::restart()
{
    const std::int64_t now = timer_.now();
    schedule_.start(now, interval_);
    timer_.arm(schedule_, now);
}

bool PlaybackClock::wake()
{
    if (!enabled_)
        return false;
    const std::int64_t now = timer_.now();
    const bool due = schedule_.isDue(now);
    if (due)
        schedule_.advance(now);
    // Runs for early wake-ups too: they wait again for the unchanged due time, while a due one
    // waits for the advanced time.
    timer_.arm(schedule_, now);
    return due;
}

} // namespace app
