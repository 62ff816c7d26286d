// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaybackTest.h"
#include "support/CaseName.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace playback;
using Log = std::vector<std::string>;

namespace {

const std::filesystem::path Frame0 = Dir / "Pictures" / "0.bmp";
const std::filesystem::path Frame1 = Dir / "Pictures" / "1.bmp";

// One command run on a fresh fixture: steps is the whole window log it must leave, in order, and
// after is the state it must end in. An after of {} is the default state, meaning that the command
// leaves the start state untouched.
struct CommandCase {
    const char* name;
    std::function<void(Playback&)> command;
    Log steps;
    PlaybackState after;
};

void PrintTo(const CommandCase& row, std::ostream* out)
{
    *out << row.name;
}

// PlaybackTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CommandSteps : public PlaybackTest, public testing::WithParamInterface<CommandCase> { };

// What each scenario start logs after its labels. The clock stops before the still is shown and
// restarts only afterwards, so a still that cannot be shown leaves the clock off. The log records
// repeated calls, so both "button6 on" entries are needed.
const Log StillThenRun = { "clock off", "show 1.bmp", "button6 on", "clock on", "button6 on", "n13 on" };

// Takes a by value so that it can be extended and returned, while the shared b stays as it was for
// the other rows.
Log concat(Log a, const Log& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

using PauseResume = PlaybackTest;
using ScenarioStart = PlaybackTest;
using SpeedCommand = PlaybackTest;
using StopCommand = PlaybackTest;

TEST_P(CommandSteps, RunInTheirFixedOrderFromTheStartState)
{
    const CommandCase& c = GetParam();
    c.command(playback);
    // Compares the full log, so an extra, missing or reordered window call fails even when the
    // final state is right.
    EXPECT_EQ(window.log, c.steps);
    EXPECT_EQ(playback.state(), c.after);
}

// The second number of a state is the frame the next tick shows. RotorExit expects 0 for the third
// because that scenario does not set it and the start state holds 0. Setting Medium logs no
// interval, as it is the speed already in force.
INSTANTIATE_TEST_SUITE_P(Playback, CommandSteps,
    testing::Values(
        CommandCase { "Normal", [](Playback& p) { p.start(Scenario::Normal); },
            concat({ "status Всё нормально", "heading hidden" }, StillThenRun), { Mode::smNormal, 1, 1, 8, 0 } },
        CommandCase { "CoverEjection", [](Playback& p) { p.start(Scenario::CoverEjection); },
            concat({ "status Высокая вода", "heading shown" }, StillThenRun), { Mode::smCoverEjection, 9, 26, 33, 0 } },
        CommandCase { "RotorExit", [](Playback& p) { p.start(Scenario::RotorExit); },
            concat({ "status Стоячая вода", "heading shown" }, StillThenRun), { Mode::smRotorExit, 34, 0, 68, 0 } },
        CommandCase { "ShowAll", [](Playback& p) { p.start(Scenario::ShowAll); },
            concat({ "status Наблюдение", "heading shown" }, StillThenRun), { Mode::smShowAll, 1, 1, 8, 0 } },
        CommandCase { "Stop", [](Playback& p) { p.stopCommand(); },
            { "status Ротор остановлен", "heading hidden", "clock off", "show 0.bmp", "button6 off", "n13 off" }, {} },
        CommandCase { "PauseResume", [](Playback& p) { p.pauseResume(); }, { "clock on" }, {} },
        CommandCase { "SpeedHigh", [](Playback& p) { p.setSpeed(Speed::High); }, { "interval 60", "checked 0" }, {} },
        CommandCase { "SpeedLow", [](Playback& p) { p.setSpeed(Speed::Low); }, { "interval 200", "checked 2" }, {} },
        CommandCase { "SpeedAlreadySetLeavesIntervalAlone", [](Playback& p) { p.setSpeed(Speed::Medium); },
            { "checked 1" }, {} }),
    CaseName());

class StillFrameMissing : public PlaybackTest, public testing::WithParamInterface<bool> { };

TEST_P(StillFrameMissing, ScenarioStartChangesLabelsStopsClockAndLeavesStateAndPauseControls)
{
    // With true, a run is under way with its next frame at 2, so there is a state other than the
    // default to preserve.
    if (GetParam()) {
        playback.start(Scenario::Normal);
        playback.tick();
    }
    const PlaybackState before = playback.state();
    const bool pauseButtonBefore = window.pauseButton;
    const bool pauseItemBefore = window.pauseMenuItem;

    // The frame goes missing only now because the start above shows the same still; clearing the
    // log leaves just the failing call's steps.
    window.missing.insert(Frame1);
    window.log.clear();
    EXPECT_THROW(playback.start(Scenario::CoverEjection), std::runtime_error);

    // The attempt to show the picture is logged although it throws. Nothing follows it: the new
    // state, the controls and the clock restart all wait until the still has been shown.
    EXPECT_EQ(window.log, (Log { "status Высокая вода", "heading shown", "clock off", "show 1.bmp" }));
    EXPECT_EQ(playback.state(), before);
    EXPECT_FALSE(window.clockOn);
    EXPECT_EQ(window.pauseButton, pauseButtonBefore);
    EXPECT_EQ(window.pauseMenuItem, pauseItemBefore);
}

INSTANTIATE_TEST_SUITE_P(Playback, StillFrameMissing, testing::Bool(),
    [](const testing::TestParamInfo<bool>& row) { return row.param ? "WhileARunPlays" : "FromTheStartState"; });

TEST_F(StopCommand, WithFrame0MissingLeavesTheRunResumable)
{
    playback.start(Scenario::CoverEjection);
    playback.tick();
    playback.tick(); // 9, 10
    // Removed after the run has begun, so that only the stop fails. By then the labels have
    // changed and the clock is off, but the controls and the state are untouched, which is why
    // resuming goes on to frame 11.
    window.missing.insert(Frame0);

    EXPECT_THROW(playback.stopCommand(), std::runtime_error);
    EXPECT_EQ(window.status, "Ротор остановлен");
    EXPECT_FALSE(window.heading);
    EXPECT_FALSE(window.clockOn);
    EXPECT_EQ(window.shown.back().filename(), "10.bmp") << "the previous picture stays";
    EXPECT_TRUE(window.pauseButton);
    EXPECT_TRUE(window.pauseMenuItem);

    playback.pauseResume();
    EXPECT_TRUE(window.clockOn);
    playback.tick();
    EXPECT_EQ(window.shown.back().filename(), "11.bmp");
}

TEST_F(StopCommand, WhilePausedShowsFrame0AndRunCannotBeResumed)
{
    playback.start(Scenario::Normal);
    playback.tick();
    playback.pauseResume();
    playback.stopCommand();
    EXPECT_EQ(window.shown.back(), Frame0);
    EXPECT_FALSE(window.clockOn);
    EXPECT_FALSE(window.pauseButton);
    EXPECT_FALSE(window.pauseMenuItem);
    // One tick showed frame 1, so the next frame is still 2 after the stop. It is the disabled
    // controls that keep the user from resuming, not a reset state.
    EXPECT_EQ(playback.state(), (PlaybackState { Mode::smNormal, 2, 1, 8, 0 })) << "Stop leaves the state alone";
}

TEST_F(ScenarioStart, WhileAnotherRunPlaysBeginsFromTheStartAfterTheStill)
{
    playback.start(Scenario::Normal);
    for (int i = 0; i < 5; ++i)
        playback.tick();
    playback.start(Scenario::CoverEjection);
    playback.tick();
    playback.tick();
    const auto shown = window.shownNames();
    // The five earlier ticks showed other frames, so only the last three count: the still, then
    // the new run's first two frames.
    EXPECT_EQ(Log(shown.end() - 3, shown.end()), (Log { "1.bmp", "9.bmp", "10.bmp" }));
}

TEST_F(ScenarioStart, RotorExitAfterShowAllKeepsLoopStartAndPassCount)
{
    playback.start(Scenario::ShowAll);
    // Show all is 66 ticks; a run that never ends must fail here, not hang.
    for (int i = 0; i < 200 && window.clockOn; ++i)
        playback.tick();
    ASSERT_FALSE(window.clockOn) << "Show all did not end by itself";
    playback.start(Scenario::RotorExit);
    // The finished run leaves 1 as the loop start and 5 as the pass count. RotorExit replaces the
    // mode, the next frame and the 68 but not those two; from the start state both would be 0.
    EXPECT_EQ(playback.state(), (PlaybackState { Mode::smRotorExit, 34, 1, 68, 5 }));
}

TEST_F(PauseResume, TogglesOnlyTheClockAndResumesFromTheSameFrame)
{
    playback.start(Scenario::CoverEjection);
    playback.tick();
    const PlaybackState before = playback.state();
    // Cleared so that the log below proves that pausing and resuming touch the clock and nothing
    // else.
    window.log.clear();

    playback.pauseResume();
    EXPECT_FALSE(window.clockOn);
    playback.pauseResume();
    EXPECT_TRUE(window.clockOn);
    EXPECT_EQ(window.log, (Log { "clock off", "clock on" }));
    EXPECT_EQ(playback.state(), before);
    playback.tick();
    EXPECT_EQ(window.shown.back().filename(), "10.bmp");
}

TEST_F(SpeedCommand, ChosenSpeedIsCheckedAndItsIntervalSet)
{
    const struct {
        Speed speed;
        int interval;
    } cases[] = { { Speed::High, 60 }, { Speed::Medium, 100 }, { Speed::Low, 200 } };
    // Covers all nine ordered pairs, including a speed followed by itself, where the second call
    // must leave the interval from the first in place.
    for (const auto& from : cases) {
        for (const auto& to : cases) {
            playback.setSpeed(from.speed);
            playback.setSpeed(to.speed);
            EXPECT_EQ(window.interval, to.interval);
            EXPECT_EQ(window.checkedSpeed, to.speed);
            EXPECT_EQ(window.clockOn, false) << "a speed never switches the clock";
        }
    }
}

// The windows' speed items run these commands; the one that starts checked is the speed the windows start at.
TEST(SpeedOf, EachSpeedCommandSetsItsSpeedAndNoOtherCommandSetsOne)
{
    using app::Command;
    // The list is written by hand, so a new command is covered only once it has a row here.
    const std::pair<Command, std::optional<Speed>> cases[] = { { Command::SpeedHigh, Speed::High },
        { Command::SpeedMedium, Speed::Medium }, { Command::SpeedLow, Speed::Low }, { Command::Stop, std::nullopt },
        { Command::PauseResume, std::nullopt }, { Command::About, std::nullopt } };
    for (const auto& [command, speed] : cases)
        EXPECT_EQ(playback::speedOf(command), speed) << static_cast<int>(command);
    EXPECT_EQ(playback::defaultSpeed(), Speed::Medium);
}

TEST_F(SpeedCommand, ChangeRestartsARunningCountdownButTheSpeedAlreadySetDoesNot)
{
    playback.start(Scenario::Normal);
    // Starting the scenario already starts a countdown, so later counts are measured from this
    // value. Medium is the speed in force and adds none, the change to High adds one, and High
    // again adds none.
    const int starts = window.countdownStarts;

    playback.setSpeed(Speed::Medium);
    EXPECT_EQ(window.countdownStarts, starts);
    playback.setSpeed(Speed::High);
    EXPECT_EQ(window.countdownStarts, starts + 1);
    playback.setSpeed(Speed::High);
    EXPECT_EQ(window.countdownStarts, starts + 1);
}

TEST_F(SpeedCommand, ChangedWhilePausedTakesEffectOnResumeFromThePausedFrame)
{
    playback.start(Scenario::Normal);
    playback.tick();
    playback.tick();
    playback.pauseResume();
    // The new interval must not wake the paused clock. Frames 1 and 2 have been shown, so the
    // first tick after resuming shows 3, now at 200.
    playback.setSpeed(Speed::Low);
    EXPECT_FALSE(window.clockOn);
    playback.pauseResume();
    EXPECT_TRUE(window.clockOn);
    EXPECT_EQ(window.interval, 200);
    playback.tick();
    EXPECT_EQ(window.shown.back().filename(), "3.bmp");
}
