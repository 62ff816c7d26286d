// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/PlaybackClock.h"

namespace web {

// What wakes the playback clock in the page: the page's performance clock, in microseconds, and its timer.
class PageTimer : public app::PlaybackClock::Timer {
public:
    static constexpr std::int64_t CountsPerSecond = 1'000'000;

    std::int64_t now() const override;
    void arm(const app::Schedule& schedule, std::int64_t now) override;
    void disarm() override;
};

} // namespace web
