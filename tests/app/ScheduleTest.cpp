// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Schedule.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Windows 10 and Wine count at 10 MHz; older machines at the ACPI timer's 3.579545 MHz.
constexpr std::int64_t TenMegahertz = 10'000'000;
constexpr std::int64_t AcpiTimer = 3'579'545;

constexpr std::int64_t ms(std::int64_t milliseconds, std::int64_t frequency = TenMegahertz)
{
    return milliseconds * frequency / 1000;
}

TEST(Schedule, FirstTickComesAWholeIntervalAfterTheStart)
{
    app::Schedule schedule(TenMegahertz);
    schedule.start(ms(5000), 60);
    EXPECT_EQ(schedule.due(), ms(5060));
    EXPECT_FALSE(schedule.isDue(ms(5060) - 1));
    EXPECT_TRUE(schedule.isDue(ms(5060)));
}

struct Lateness {
    std::string name;
    std::int64_t lateBy; // counts after the due time at which the tick is handled
    std::int64_t nextDue; // relative to the due time
};

std::ostream& operator<<(std::ostream& out, const Lateness& row)
{
    return out << row.name;
}

class NextTick : public testing::TestWithParam<Lateness> { };

// Lateness within an interval keeps the grid; a stall of an interval or more restarts it from now, so that
// missed ticks do not come in a burst.
TEST_P(NextTick, FollowsTheGridUnlessAWholeIntervalWasMissed)
{
    app::Schedule schedule(TenMegahertz);
    schedule.start(0, 60);
    const std::int64_t due = schedule.due();
    schedule.advance(due + GetParam().lateBy);
    EXPECT_EQ(schedule.due(), due + GetParam().nextDue);
}

INSTANTIATE_TEST_SUITE_P(Schedule, NextTick,
    testing::Values(Lateness { "OnTime", 0, ms(60) }, Lateness { "LateByAFewMilliseconds", ms(7), ms(60) },
        Lateness { "LateByJustUnderAnInterval", ms(60) - 1, ms(60) },
        Lateness { "LateByAWholeInterval", ms(60), ms(120) }, Lateness { "StalledForSeconds", ms(2500), ms(2560) }),
    [](const auto& row) { return row.param.name; });

TEST(Schedule, LateTicksDoNotAddUpToDrift)
{
    for (const std::int64_t frequency : { TenMegahertz, AcpiTimer }) {
        app::Schedule schedule(frequency);
        schedule.start(0, 60);
        for (int tick = 1; tick < 66; ++tick)
            schedule.advance(schedule.due() + ms(9, frequency));
        // 66 intervals of 60 ms, to within one count per interval.
        EXPECT_NEAR(static_cast<double>(schedule.due()), static_cast<double>(ms(66 * 60, frequency)), 66) << frequency;
    }
}

struct TimeLeft {
    std::string name;
    std::int64_t frequency;
    std::int64_t now; // counts before the due time; negative once past it
    std::int64_t relative100ns;
    unsigned milliseconds;
};

std::ostream& operator<<(std::ostream& out, const TimeLeft& row)
{
    return out << row.name;
}

class Arming : public testing::TestWithParam<TimeLeft> { };

// The timers never fire before the due time, and a time already past arms them to fire at once.
TEST_P(Arming, RoundsTheTimeLeftUp)
{
    const TimeLeft& c = GetParam();
    app::Schedule schedule(c.frequency);
    schedule.start(0, 100);
    const std::int64_t now = schedule.due() - c.now;
    EXPECT_EQ(schedule.relativeDueTime(now), c.relative100ns);
    EXPECT_EQ(schedule.millisecondsLeft(now), c.milliseconds);
}

INSTANTIATE_TEST_SUITE_P(Schedule, Arming,
    testing::Values(TimeLeft { "WholeInterval", TenMegahertz, ms(100), -1'000'000, 100 },
        TimeLeft { "PartOfAMillisecond", TenMegahertz, 12'345, -12'345, 2 },
        TimeLeft { "OneCount", TenMegahertz, 1, -1, 1 }, TimeLeft { "AtTheDueTime", TenMegahertz, 0, -1, 0 },
        TimeLeft { "PastTheDueTime", TenMegahertz, -ms(30), -1, 0 },
        // 1000 counts at 3.579545 MHz are 279.36 µs.
        TimeLeft { "SlowerCounter", AcpiTimer, 1000, -2794, 1 }),
    [](const auto& row) { return row.param.name; });

} // namespace
