// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Schedule.h"

namespace web {

// The playback clock on the page's performance clock, on an absolute schedule: the page's timer only wakes it,
// and a wake-up that comes early is armed again for the time left.
class Clock {
public:
    Clock();

    bool enabled() const { return enabled_; }
    // Switching on a running clock leaves its countdown alone.
    void setEnabled(bool on);
    int interval() const { return interval_; }
    // Restarts a running countdown: the next tick comes a whole new interval later.
    void setInterval(int milliseconds);

    // The page's timer went off: whether a tick is due now. The next one is armed before the tick runs, so the
    // tick's own work, which may wait on the network, does not push the schedule.
    bool wake();

private:
    void arm();

    app::Schedule schedule_;
    bool enabled_ = false;
    int interval_ = 0;
};

} // namespace web
