// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowDescription.h"
#include "playback/PlaybackState.h"
#include "playback/PlaybackWindow.h"
#include "playback/RepeatedFailure.h"

#include <filesystem>
#include <optional>

namespace playback {

// The runs a user can start. Not Mode: Mode also says that nothing has been started, which no command starts.
enum class Scenario { Normal, CoverEjection, RotorExit, ShowAll };

int intervalOf(Speed speed);
// The speed a speed command sets; empty for every other command.
std::optional<Speed> speedOf(app::Command command);
// The speed the windows start at: the speed item that starts checked.
Speed defaultSpeed();

// The playback state machine and the commands that drive it. Every command performs its steps
// in a fixed order; when a step throws, the steps already done stay done and the rest are skipped.
class Playback {
public:
    Playback(PlaybackWindow& window, std::filesystem::path executableDir);

    const PlaybackState& state() const { return state_; }

    // One clock tick: show the current frame, then advance. A failure to show it throws, unless it repeats
    // the failure just reported; either way nothing changes and the next tick tries the same frame.
    void tick();

    void start(Scenario scenario);
    // The Stop command: frame 0, pause controls off, the run cannot be resumed.
    void stopCommand();
    void pauseResume();
    void setSpeed(Speed speed);

    // The file the command, or the next tick, would read now; empty for a command that shows no picture.
    std::optional<std::filesystem::path> pictureReadBy(app::Command command) const;
    std::filesystem::path pictureReadByTick() const;

private:
    std::filesystem::path framePath(std::uint8_t n) const;
    // The still before every run: frame 1.
    void stop();
    // A one-shot run has shown its last frame.
    void finishRun();
    // Shows the current frame; false when it failed again just as it failed when last reported.
    bool showCurrentFrame();

    PlaybackWindow& window_;
    std::filesystem::path executableDir_;
    PlaybackState state_;
    RepeatedFailure tickFailure_;
};

} // namespace playback
