// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/PlaybackWindow.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// Records every window operation in order and behaves like the real clock: setting the
// interval of a running clock restarts its countdown, even when the value is unchanged.
class RecordingWindow : public playback::PlaybackWindow {
public:
    void showPicture(const std::filesystem::path& file) override;
    bool clockEnabled() const override { return clockOn; }
    void setClockEnabled(bool on) override;
    int clockInterval() const override { return interval; }
    void setClockInterval(int milliseconds) override;
    void setPauseButtonEnabled(bool enabled) override;
    void setPauseMenuItemEnabled(bool enabled) override;
    void setStatusText(std::string_view text) override;
    void setHeadingVisible(bool visible) override;
    void setSpeedChecked(playback::Speed checked) override;

    // The file names (not paths) of every picture shown, in order.
    std::vector<std::string> shownNames() const;

    std::vector<std::string> log;
    std::vector<std::filesystem::path> shown;
    std::set<std::filesystem::path> missing;
    // Files that fail to show with the given message, as the reader words it.
    std::map<std::filesystem::path, std::string> failing;

    bool clockOn = false;
    int interval = 100;
    int countdownStarts = 0;
    bool pauseButton = false;
    bool pauseMenuItem = false;
    std::string status = "Ротор остановлен";
    bool heading = false;
    playback::Speed checkedSpeed = playback::Speed::Medium;
};
