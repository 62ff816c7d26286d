// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace app {

// When the playback clock's ticks fall due, on the performance counter's scale. Each due time is a whole
// interval after the one before, not after the moment a tick was handled, so late ticks do not add up to drift.
class Schedule {
public:
    explicit Schedule(std::int64_t countsPerSecond);

    // The first tick a whole interval from now.
    void start(std::int64_t now, int intervalMilliseconds);
    // The tick due has come: the next falls a whole interval after it, or, after a stall longer than that, a
    // whole interval from now, so that the ticks missed never come in a burst.
    void advance(std::int64_t now);

    bool isDue(std::int64_t now) const { return now >= due_; }
    std::int64_t due() const { return due_; }

    // What a waitable timer is armed with: the time left, in 100 ns units, negative as a relative time.
    std::int64_t relativeDueTime(std::int64_t now) const;
    // What SetTimer is armed with: the time left in whole milliseconds, rounded up, so it never fires early.
    unsigned millisecondsLeft(std::int64_t now) const;

private:
    std::int64_t countsPerSecond_;
    std::int64_t interval_ = 0;
    std::int64_t due_ = 0;
};

} // namespace app
