// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace playback {

enum class Speed { High, Medium, Low };

// The few window operations the playback drives. Texts are UTF-8.
class PlaybackWindow {
public:
    virtual ~PlaybackWindow() = default;

    // Reads the file and shows it: replaces the picture on success; throws (message naming the file) and keeps the
    // old picture on failure. The read happens in this call, when the step that shows the picture is due. A front
    // end that can only read asynchronously, as a browser does, asks the playback which file the step will read
    // (Playback::pictureReadBy, pictureReadByTick) once the step is due, fetches it, and then runs the step, which
    // reads what was fetched: still nothing is read before its step is due, and the step itself stays synchronous.
    virtual void showPicture(const std::filesystem::path& file) = 0;

    virtual bool clockEnabled() const = 0;
    virtual void setClockEnabled(bool on) = 0;
    virtual int clockInterval() const = 0;
    // May restart a running countdown, even for an unchanged value.
    virtual void setClockInterval(int milliseconds) = 0;

    virtual void setPauseButtonEnabled(bool enabled) = 0;
    virtual void setPauseMenuItemEnabled(bool enabled) = 0;

    virtual void setStatusText(std::string_view text) = 0;
    virtual void setHeadingVisible(bool visible) = 0;
    virtual void setSpeedChecked(Speed checked) = 0;
};

} // namespace playback
