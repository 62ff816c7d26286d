// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/PlaybackClock.h"
#include "app/WindowDescription.h"
#include "bitmap/BitmapReader.h"
#include "playback/Playback.h"
#include "playback/PlaybackWindow.h"
#include "web/PageTimer.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The main window inside the page: the handlers every front end keeps, over the page's controls. Every handler
// runs guarded, so a failure is reported and never unwinds into the page's script.
class TForm1 : private playback::PlaybackWindow {
public:
    // Frames are read from the Pictures folder beside the page, which the page's script fetches into pageDir of
    // the program's own file system; pageFile names the page for the reports' caption.
    TForm1(const std::filesystem::path& pageDir, const std::filesystem::path& pageFile);

    // Shows the start picture, built into the program.
    void showStartPicture(const std::filesystem::path& file);

    const playback::Playback& playback() const { return playback_; }
    // The page's timer went off: whether a tick is due.
    bool clockWake() { return Timer1.wake(); }
    // The page has fetched the file a step will read. When the fetch failed otherwise than by the file's absence
    // (which the file system shows), the step's read of it fails as a read that the system could not complete.
    void fetched(const std::filesystem::path& file, bool readable)
    {
        unreadable_ = readable ? std::nullopt : std::optional(file);
    }

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Timer1Timer();

    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N11Click();

private:
    void showPicture(const std::filesystem::path& file) override;
    bool clockEnabled() const override;
    void setClockEnabled(bool on) override;
    int clockInterval() const override;
    void setClockInterval(int milliseconds) override;
    void setPauseButtonEnabled(bool enabled) override;
    void setPauseMenuItemEnabled(bool enabled) override;
    void setStatusText(std::string_view text) override;
    void setHeadingVisible(bool visible) override;
    void setSpeedChecked(playback::Speed checked) override;

    template <class Handler> void guarded(Handler&& handler);
    void draw();

    std::string title_;
    bitmap::BitmapReader reader_;
    std::vector<std::uint32_t> canvas_;
    std::optional<std::filesystem::path> unreadable_;
    web::PageTimer timer_;
    app::PlaybackClock Timer1 { timer_, web::PageTimer::CountsPerSecond };
    playback::Playback playback_;
};
