// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaybackTest.h"
#include "support/CaseName.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace playback;

namespace {

// Checks which pictures each run shows tick by tick, and the state and controls it leaves behind.
// Expected lists are built from number ranges, so names({ range(1, 3) }) is 1.bmp, 2.bmp, 3.bmp.
// The play helper ticks a started run and returns just the pictures those ticks added.
std::vector<std::string> names(std::initializer_list<std::vector<int>> runs)
{
    std::vector<std::string> out;
    for (const auto& run : runs)
        for (int n : run)
            out.push_back(std::to_string(n) + ".bmp");
    return out;
}

// Both ends are included; a first above last gives an empty list.
std::vector<int> range(int first, int last)
{
    std::vector<int> v;
    for (int n = first; n <= last; ++n)
        v.push_back(n);
    return v;
}

// Ticks while the clock runs, at most maxTicks times; returns the names of the frames the ticks showed.
std::vector<std::string> play(Playback& playback, RecordingWindow& window, int maxTicks)
{
    // The still shown by start is already in the list, so its length is kept to cut that part off.
    const auto before = window.shown.size();
    // Runs that repeat are ended by maxTicks, runs that end themselves by the clock going off.
    for (int i = 0; i < maxTicks && window.clockOn; ++i)
        playback.tick();
    const auto all = window.shownNames();
    return { all.begin() + static_cast<std::ptrdiff_t>(before), all.end() };
}

struct RunCase {
    const char* name;
    Scenario scenario;
    int maxTicks;
    std::vector<std::string> frames;
    bool endsItself;
};

void PrintTo(const RunCase& row, std::ostream* out)
{
    *out << row.name;
}

class RunFrames : public PlaybackTest, public testing::WithParamInterface<RunCase> { };

} // namespace

using Tick = PlaybackTest;

TEST_P(RunFrames, ShowsExactFramesTickByTick)
{
    const RunCase& c = GetParam();
    playback.start(c.scenario);
    ASSERT_EQ(window.shownNames(), names({ { 1 } })) << "the still shown before the run";

    EXPECT_EQ(play(playback, window, c.maxTicks), c.frames);
    EXPECT_EQ(window.clockOn, !c.endsItself);
    EXPECT_EQ(window.pauseButton, !c.endsItself);
    EXPECT_EQ(window.pauseMenuItem, !c.endsItself);
    for (const auto& file : window.shown)
        EXPECT_EQ(file.parent_path(), Dir / "Pictures");
}

// Tick counts follow from the frames: 20 normal ticks are 8 + 8 + 4, and cover ejection takes 25
// ticks for 9 to 33 plus three rounds of 7 for 27 to 33. The limits of 100 and 200 are simply more
// than the one-shot runs need.
INSTANTIATE_TEST_SUITE_P(Playback, RunFrames,
    testing::Values(RunCase { "NormalWrapsFrom8To1", Scenario::Normal, 20,
                        names({ range(1, 8), range(1, 8), range(1, 4) }), false },
        RunCase { "CoverEjectionRepeats27To33", Scenario::CoverEjection, 25 + 3 * 7,
            names({ range(9, 33), range(27, 33), range(27, 33), range(27, 33) }), false },
        RunCase { "RotorExitPlays34To68Once", Scenario::RotorExit, 100, names({ range(34, 68) }), true },
        RunCase { "ShowAllPlaysNormalFourTimesThenRotorExitFrom35", Scenario::ShowAll, 200,
            names({ range(1, 8), range(1, 8), range(1, 8), range(1, 8), range(35, 68) }), true }),
    CaseName());

TEST_F(Tick, RotorExitEndsWithFrame69AndTheLastPictureShown)
{
    playback.start(Scenario::RotorExit);
    play(playback, window, 100);
    EXPECT_EQ(playback.state(), (PlaybackState { Mode::smRotorExit, 69, 0, 68, 0 }));
    EXPECT_EQ(window.shown.back().filename(), "68.bmp");
}

TEST_F(Tick, ShowAllEndsInTheDocumentedState)
{
    playback.start(Scenario::ShowAll);
    // Four passes of 8 frames plus the 34 frames from 35 to 68 make 66.
    EXPECT_EQ(play(playback, window, 200).size(), 66u);
    EXPECT_EQ(playback.state(), (PlaybackState { Mode::smShowAll, 1, 1, 68, 5 }));
}

TEST_F(Tick, EndOfOneShotRunSwitchesClockOffBeforeDisablingPauseControls)
{
    playback.start(Scenario::RotorExit);
    // These 34 ticks show 34 to 67, leaving 68 for the tick whose log is checked.
    play(playback, window, 34);
    window.log.clear();
    playback.tick();
    EXPECT_EQ(window.log, (std::vector<std::string> { "show 68.bmp", "clock off", "button6 off", "n13 off" }));
}

TEST_F(Tick, FrameCounterWrapsAt8Bits)
{
    // No run is started, so the ticks count up from frame 0. After 255 the counter returns to 0
    // instead of reaching 256.
    for (int i = 0; i < 256; ++i)
        playback.tick();
    EXPECT_EQ(playback.state().Frame, 0);
    EXPECT_EQ(window.shown[255].filename(), "255.bmp");
}
