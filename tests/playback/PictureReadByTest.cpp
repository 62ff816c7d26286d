// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaybackTest.h"
#include "app/RunCommand.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

using namespace playback;

namespace {

// The handlers every front end keeps, each running what its command runs.
struct Handlers {
    Playback& playback;
    void Button1Click() { playback.start(Scenario::Normal); }
    void Button2Click() { playback.stopCommand(); }
    void Button3Click() { playback.start(Scenario::CoverEjection); }
    void Button4Click() { playback.start(Scenario::RotorExit); }
    void Button5Click() { playback.start(Scenario::ShowAll); }
    void Button6Click() { playback.pauseResume(); }
    void N11Click() { }
    void N2Click() { playback.setSpeed(Speed::High); }
    void N3Click() { playback.setSpeed(Speed::Medium); }
    void N4Click() { playback.setSpeed(Speed::Low); }
    void N1Click() { }
};

constexpr app::Command EveryCommand[] = { app::Command::Stop, app::Command::Normal, app::Command::CoverEjection,
    app::Command::RotorExit, app::Command::ShowAll, app::Command::PauseResume, app::Command::Exit,
    app::Command::SpeedHigh, app::Command::SpeedMedium, app::Command::SpeedLow, app::Command::About };

// What a step read: the one picture it showed, or none.
std::optional<std::filesystem::path> readDuring(RecordingWindow& window, auto&& step)
{
    const std::size_t before = window.shown.size();
    step();
    EXPECT_LE(window.shown.size(), before + 1) << "a step reads one picture at most";
    if (window.shown.size() == before)
        return std::nullopt;
    return window.shown.back();
}

using PictureReadBy = PlaybackTest;

} // namespace

// A browser fetches the file a step will read before running it; a wrong prediction would show the wrong frame or
// a missing-file report for a file that is there.
TEST_F(PictureReadBy, EveryCommandInEveryRunIsTheFileItReads)
{
    for (const app::Command setup : { app::Command::Stop, app::Command::Normal, app::Command::CoverEjection,
             app::Command::RotorExit, app::Command::ShowAll })
        for (const app::Command command : EveryCommand) {
            RecordingWindow recorder;
            Playback subject { recorder, Dir };
            Handlers handlers { subject };
            app::runCommand(handlers, setup);
            for (int i = 0; i < 5; ++i)
                subject.tick();
            const std::optional<std::filesystem::path> predicted = subject.pictureReadBy(command);
            EXPECT_EQ(predicted, readDuring(recorder, [&] { app::runCommand(handlers, command); }))
                << "command " << static_cast<int>(command) << " after " << static_cast<int>(setup);
        }
}

TEST_F(PictureReadBy, EveryTickOfShowAllIsTheFileItReads)
{
    playback.start(Scenario::ShowAll);
    // Four normal passes, the whole standing-water run and the still end; past the end the clock is off, and a
    // tick that still came would read the frame after the last.
    for (int i = 0; i < 4 * 8 + 35 + 3; ++i) {
        const std::filesystem::path predicted = playback.pictureReadByTick();
        EXPECT_EQ(std::optional(predicted), readDuring(window, [&] { playback.tick(); })) << "tick " << i;
    }
}

TEST_F(PictureReadBy, TheNextTickAfterAFailedFrameIsTheSameFile)
{
    playback.start(Scenario::CoverEjection);
    playback.tick();
    const std::filesystem::path failing = playback.pictureReadByTick();
    window.missing.insert(failing);
    EXPECT_ANY_THROW(playback.tick());
    EXPECT_EQ(failing, playback.pictureReadByTick());
}
