// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pump.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Timing = win32::Clock::Timing;

// A clock at a given timing with the times of its ticks.
struct TickingClock {
    explicit TickingClock(Timing timing, int interval)
        : clock([this] { ticks.push_back(millisecondsNow()); }, timing)
    {
        clock.setInterval(interval);
    }

    // Runs the loop with no dialogs until at least count ticks have come, or gives false when the
    // milliseconds run out.
    bool waitForTicks(std::size_t count, int milliseconds = 5000)
    {
        return pumpUntil(
            clock, {}, [&] { return ticks.size() >= count; }, milliseconds);
    }

    // Declared before the clock, whose callback writes to it: members are built in this order and
    // destroyed in reverse, so the vector is there for as long as the clock is.
    std::vector<double> ticks;
    win32::Clock clock;
};

std::string nameOf(Timing timing)
{
    return timing == Timing::HighResolution ? "HighResolution" : "SystemTimer";
}

class Clock : public testing::TestWithParam<Timing> { };

TEST(ClockTiming, IsTheHighResolutionTimerWhereWindowsHasOne)
{
    TickingClock c(Timing::HighResolution, 60);
    EXPECT_EQ(c.clock.timing(), Timing::HighResolution);
    EXPECT_NE(c.clock.waitable(), nullptr);
}

TEST_P(Clock, TicksOnceEachIntervalAndNeverBeforeItsTime)
{
    TickingClock c(GetParam(), 30);
    EXPECT_EQ(c.clock.timing(), GetParam());
    const double started = millisecondsNow();
    c.clock.setEnabled(true);
    ASSERT_TRUE(c.waitForTicks(5));
    // Tick 0 may not come before started + 30 ms, nor tick 4 before started + 150 ms. A late tick
    // passes. The start is read before the clock is switched on, so the bounds cannot lie too
    // late.
    for (std::size_t i = 0; i < c.ticks.size(); ++i)
        EXPECT_GE(c.ticks[i], started + 30.0 * static_cast<double>(i + 1)) << "tick " << i;
}

TEST_P(Clock, SwitchedOffGivesNoTickEvenWhenOneWasAlreadyDue)
{
    TickingClock c(GetParam(), 20);
    c.clock.setEnabled(true);
    // Past the due time without running the loop: the timer has fired, its tick not delivered yet.
    Sleep(50);
    c.clock.setEnabled(false);
    // Here running out of time is the expected result: 200 ms is ten intervals, long enough for a
    // stray tick to show.
    EXPECT_FALSE(c.waitForTicks(1, 200));
}

TEST_P(Clock, SwitchingOnARunningClockLeavesItsCountdownAlone)
{
    TickingClock c(GetParam(), 400);
    c.clock.setEnabled(true);
    const std::int64_t due = c.clock.due();
    Sleep(50);
    c.clock.setEnabled(true);
    EXPECT_EQ(c.clock.due(), due);
}

TEST_P(Clock, ANewIntervalRestartsTheCountdown)
{
    TickingClock c(GetParam(), 200);
    c.clock.setEnabled(true);
    Sleep(150);
    const double changed = millisecondsNow();
    // The first countdown would end about 50 ms from here, so a tick that ignored the restart
    // would come too early for the 100 ms bound below.
    c.clock.setInterval(100);
    ASSERT_TRUE(c.waitForTicks(1));
    EXPECT_GE(c.ticks[0], changed + 100);
}

TEST_P(Clock, KeepsTickingWhileWindowsRunsAModalLoop)
{
    TickingClock c(GetParam(), 20);
    c.clock.setEnabled(true);
    c.clock.enterModalLoop();
    // As a menu's loop does: only window messages, never a wait on the program's timer.
    const ULONGLONG end = GetTickCount64() + 2000;
    MSG message;
    while (c.ticks.size() < 3 && GetTickCount64() < end) {
        // Waits on no handles, and wakes after 10 ms even without a message so that the end time
        // is checked again.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    c.clock.leaveModalLoop();
    EXPECT_GE(c.ticks.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Both, Clock, testing::Values(Timing::HighResolution, Timing::SystemTimer),
    [](const auto& row) { return nameOf(row.param); });

} // namespace
