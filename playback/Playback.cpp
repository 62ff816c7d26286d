// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/Playback.h"

#include "app/FrameNumbers.h"
#include "playback/FramePath.h"

#include <exception>
#include <optional>
#include <string_view>
#include <utility>

namespace playback {

namespace {

namespace frames = app::frames;

// Plays numbered pictures one clock tick at a time. start copies a scenario's values from setupOf
// into state_ and turns the window's clock on; tick shows state_.Frame, then moves it on, looping,
// changing range or ending the run by mode. Pausing only switches the clock, so state_ alone says
// where a run continues. The user's commands first forget the last reported failure, so a picture
// that still fails is reported again.
constexpr std::uint8_t NormalPassesInShowAll = 4;

// An empty optional leaves the variable as it was.
struct ScenarioSetup {
    std::string_view status;
    bool headingVisible;
    Mode mode;
    std::uint8_t frame;
    std::optional<std::uint8_t> loopStart;
    std::uint8_t endFrame;
    std::optional<std::uint8_t> passCount;
};

const ScenarioSetup& setupOf(Scenario scenario)
{
    static const ScenarioSetup normal { "Всё нормально", false, Mode::smNormal, frames::NormalFirst,
        frames::NormalFirst, frames::NormalLast, std::nullopt };
    // loopStart is one less than the first repeated frame because tick sets Frame to LoopStart
    // itself in this mode and then adds one.
    static const ScenarioSetup coverEjection { "Высокая вода", true, Mode::smCoverEjection, frames::HighWaterFirst,
        minus1(frames::HighWaterRepeatFirst), frames::HighWaterLast, std::nullopt };
    // No loopStart: LoopStart keeps the previous run's value, which tick does not read in
    // smRotorExit.
    static const ScenarioSetup rotorExit { "Стоячая вода", true, Mode::smRotorExit, frames::StandingWaterFirst,
        std::nullopt, frames::StandingWaterLast, std::nullopt };
    static const ScenarioSetup showAll { "Наблюдение", true, Mode::smShowAll, frames::NormalFirst, frames::NormalFirst,
        frames::NormalLast, 0 };
    switch (scenario) {
    case Scenario::Normal:
        return normal;
    case Scenario::CoverEjection:
        return coverEjection;
    case Scenario::RotorExit:
        return rotorExit;
    case Scenario::ShowAll:
        break;
    }
    return showAll;
}

} // namespace

// Milliseconds between ticks, so Low shows 5 frames a second and Medium 10.
int intervalOf(Speed speed)
{
    switch (speed) {
    case Speed::High:
        return 60;
    case Speed::Medium:
        return 100;
    case Speed::Low:
        break;
    }
    return 200;
}

std::optional<Speed> speedOf(app::Command command)
{
    switch (command) {
    case app::Command::SpeedHigh:
        return Speed::High;
    case app::Command::SpeedMedium:
        return Speed::Medium;
    case app::Command::SpeedLow:
        return Speed::Low;
    default:
        return std::nullopt;
    }
}

Speed defaultSpeed()
{
    // The description checks a speed item; value() refuses anything else rather than pick a speed of its own.
    return speedOf(app::defaultSpeed()).value();
}

Playback::Playback(PlaybackWindow& window, std::filesystem::path executableDir)
    : window_(window)
    , executableDir_(std::move(executableDir))
{
}

std::filesystem::path Playback::framePath(std::uint8_t n) const
{
    return FramePath(executableDir_, n);
}

bool Playback::showCurrentFrame()
{
    try {
        window_.showPicture(framePath(state_.Frame));
    } catch (const std::exception& failure) {
        // isRepeat also remembers a new message, so the first failure is rethrown and an equal one
        // on the next tick returns false.
        if (tickFailure_.isRepeat(failure.what()))
            return false;
        throw;
    }
    tickFailure_.forget();
    return true;
}

void Playback::tick()
{
    if (!showCurrentFrame())
        return;

    auto& s = state_;
    const bool atEnd = s.Frame >= s.EndFrame;
    switch (s.Mode) {
    case Mode::smNormal:
        // The plus1 after the switch makes LoopStart the next frame. With LoopStart 0, Frame
        // becomes 255 here and wraps back to 0 there.
        if (atEnd)
            s.Frame = minus1(s.LoopStart);
        break;
    case Mode::smCoverEjection:
        // Not LoopStart - 1: the repeat begins one frame after LoopStart.
        if (atEnd)
            s.Frame = s.LoopStart;
        break;
    case Mode::smRotorExit:
        if (atEnd)
            finishRun();
        break;
    case Mode::smShowAll:
        if (atEnd) {
            if (s.Frame == frames::Last)
                finishRun();
            s.Frame = minus1(s.LoopStart);
            // PassCount is 0, 1, 2 and 3 at the ends of the four normal passes. At 3 the run moves
            // on to the range ending at frames::Last, and the plus1 after the switch makes the
            // frame after StandingWaterFirst the next one shown. PassCount is then 4, so this
            // branch is not taken again when frames::Last ends the run.
            if (s.PassCount == NormalPassesInShowAll - 1) {
                s.Frame = frames::StandingWaterFirst;
                s.EndFrame = frames::Last;
            }
            s.PassCount = plus1(s.PassCount);
        }
        break;
    default:
        break;
    }
    s.Frame = plus1(s.Frame);
}

// Repeats the picture choices of stopCommand and stop, so a change to the frame either one shows
// must be made here too.
std::optional<std::filesystem::path> Playback::pictureReadBy(app::Command command) const
{
    switch (command) {
    case app::Command::Stop:
        return framePath(frames::Stopped);
    case app::Command::Normal:
    case app::Command::CoverEjection:
    case app::Command::RotorExit:
    case app::Command::ShowAll:
        // Every run starts from the still.
        return framePath(frames::Ready);
    default:
        return std::nullopt;
    }
}

// The answer holds until the next tick or start changes Frame, so ask just before ticking.
std::filesystem::path Playback::pictureReadByTick() const
{
    return framePath(state_.Frame);
}

void Playback::finishRun()
{
    window_.setClockEnabled(false);
    window_.setPauseButtonEnabled(false);
    window_.setPauseMenuItemEnabled(false);
}

void Playback::start(Scenario scenario)
{
    tickFailure_.forget();
    const ScenarioSetup& setup = setupOf(scenario);
    window_.setStatusText(setup.status);
    window_.setHeadingVisible(setup.headingVisible);
    // Must come before state_ is filled: if the still cannot be shown, stop throws with the clock
    // already off and state_ still holding the previous run.
    stop();

    state_.Mode = setup.mode;
    state_.Frame = setup.frame;
    state_.LoopStart = setup.loopStart.value_or(state_.LoopStart);
    state_.EndFrame = setup.endFrame;
    state_.PassCount = setup.passCount.value_or(state_.PassCount);

    // The clock starts last, once state_ is complete, so the first tick shows the new run's first
    // frame.
    window_.setClockEnabled(true);
    window_.setPauseButtonEnabled(true);
    window_.setPauseMenuItemEnabled(true);
}

void Playback::stop()
{
    window_.setClockEnabled(false);
    window_.showPicture(framePath(frames::Ready));
    window_.setPauseButtonEnabled(true);
}

void Playback::stopCommand()
{
    tickFailure_.forget();
    window_.setStatusText("Ротор остановлен");
    window_.setHeadingVisible(false);
    window_.setClockEnabled(false);
    window_.showPicture(framePath(frames::Stopped));
    window_.setPauseButtonEnabled(false);
    window_.setPauseMenuItemEnabled(false);
}

// state_ is left alone, so resuming shows the frame that was due next.
void Playback::pauseResume()
{
    tickFailure_.forget();
    window_.setClockEnabled(!window_.clockEnabled());
}

void Playback::setSpeed(Speed speed)
{
    tickFailure_.forget();
    // Re-setting the same interval would restart a running countdown; the speed already chosen must not.
    const int interval = intervalOf(speed);
    if (window_.clockInterval() != interval)
        window_.setClockInterval(interval);
    window_.setSpeedChecked(speed);
}

} // namespace playback
