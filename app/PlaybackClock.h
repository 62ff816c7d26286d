// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Schedule.h"

#include <cstdint>

namespace app {

// The playback clock's rule, the same in every front end: ticks on an absolute schedule, switched on and off and
// re-timed as the playback asks, woken by whatever timer the front end has. A wake-up that comes early is armed
// again for the time left; one left from before the clock was switched off or re-timed is no tick.
class PlaybackClock {
public:
    // What the front end's timer does for the clock.
    class Timer {
    public:
        virtual ~Timer() = default;
        // Now, on the scale the clock was made with.
        virtual std::int64_t now() const = 0;
        // Wakes the clock once at the schedule's due time (Schedule::due), replacing a wake-up already armed.
        virtual void arm(const Schedule& schedule, std::int64_t now) = 0;
        virtual void disarm() = 0;
    };

    PlaybackClock(Timer& timer, std::int64_t countsPerSecond);

    bool enabled() const { return enabled_; }
    // Switching on a running clock leaves its countdown alone.
    void setEnabled(bool on);
    int interval() const { return interval_; }
    // Restarts a running countdown: the next tick comes a whole new interval later.
    void setInterval(int milliseconds);
    // When the next tick falls due, on the timer's scale.
    std::int64_t due() const { return schedule_.due(); }

    // The timer went off: whether a tick is due now. The next one is armed before the tick runs, so the tick's
    // own work does not push the schedule.
    bool wake();

private:
    void restart();

    Timer& timer_;
    Schedule schedule_;
    bool enabled_ = false;
    int interval_ = 0;
};

} // namespace app
