// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlaybackClock.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t Kilohertz = 1000; // one count a millisecond keeps the cases readable

// A timer whose time the test sets, remembering when it was last armed for.
class FakeTimer : public app::PlaybackClock::Timer {
public:
    std::int64_t now() const override { return time; }
    void arm(const app::Schedule& schedule, std::int64_t) override { armedFor = schedule.due(); }
    void disarm() override { armedFor.reset(); }

    std::int64_t time = 1000;
    std::optional<std::int64_t> armedFor;
};

class PlaybackClock : public testing::Test {
protected:
    FakeTimer timer;
    app::PlaybackClock clock { timer, Kilohertz };
};

TEST_F(PlaybackClock, SwitchedOnArmsAWholeIntervalAheadAndOffDisarms)
{
    clock.setInterval(60);
    EXPECT_EQ(timer.armedFor, std::nullopt) << "re-timing a stopped clock arms nothing";
    clock.setEnabled(true);
    EXPECT_EQ(timer.armedFor, 1060);
    timer.time = 1030;
    clock.setEnabled(true);
    EXPECT_EQ(timer.armedFor, 1060) << "switching on a running clock leaves its countdown alone";
    clock.setEnabled(false);
    EXPECT_EQ(timer.armedFor, std::nullopt);
}

TEST_F(PlaybackClock, ReTimingARunningClockRestartsItsCountdown)
{
    clock.setInterval(100);
    clock.setEnabled(true);
    timer.time = 1070;
    clock.setInterval(100);
    EXPECT_EQ(timer.armedFor, 1170);
    EXPECT_EQ(clock.interval(), 100);
}

TEST_F(PlaybackClock, TicksOnAnAbsoluteScheduleWhateverTheWakeUpsLateness)
{
    clock.setInterval(60);
    clock.setEnabled(true);
    // Early: no tick, armed again for the same time.
    timer.time = 1055;
    EXPECT_FALSE(clock.wake());
    EXPECT_EQ(timer.armedFor, 1060);
    // Late by 7: the next is still due a whole interval after this one was.
    timer.time = 1067;
    EXPECT_TRUE(clock.wake());
    EXPECT_EQ(timer.armedFor, 1120);
    // A stall of more than an interval: no burst of missed ticks, the schedule starts again from now.
    timer.time = 1300;
    EXPECT_TRUE(clock.wake());
    EXPECT_EQ(timer.armedFor, 1360);
    EXPECT_FALSE(clock.wake());
}

TEST_F(PlaybackClock, AWakeUpLeftFromBeforeTheClockStoppedIsNoTick)
{
    clock.setInterval(60);
    clock.setEnabled(true);
    clock.setEnabled(false);
    timer.time = 2000;
    EXPECT_FALSE(clock.wake());
    EXPECT_EQ(timer.armedFor, std::nullopt) << "a stopped clock stays unarmed";
}

} // namespace
