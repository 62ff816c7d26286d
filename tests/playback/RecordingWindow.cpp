// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingWindow.h"

#include <stdexcept>

// Plays the window for playback tests: each operation first adds a line of text to the log, then
// stores its value in a field the tests read. Pictures listed in missing or failing throw instead
// of being shown.
void RecordingWindow::showPicture(const std::filesystem::path& file)
{
    log.push_back("show " + file.filename().string());
    // The log line is already written here, so a failed attempt appears in log but never in shown.
    if (missing.contains(file))
        throw std::runtime_error("Cannot open file \"" + file.string() + "\": No such file or directory");
    if (const auto failure = failing.find(file); failure != failing.end())
        throw std::runtime_error(failure->second);
    shown.push_back(file);
}

void RecordingWindow::setClockEnabled(bool on)
{
    log.push_back(on ? "clock on" : "clock off");
    // Only a change from off to on starts a countdown; switching on a running clock leaves the
    // count alone.
    if (on && !clockOn)
        ++countdownStarts;
    clockOn = on;
}

void RecordingWindow::setClockInterval(int milliseconds)
{
    log.push_back("interval " + std::to_string(milliseconds));
    interval = milliseconds;
    // A stopped clock just keeps the new interval, and its countdown starts when it is switched
    // on.
    if (clockOn)
        ++countdownStarts;
}

void RecordingWindow::setPauseButtonEnabled(bool enabled)
{
    log.push_back(enabled ? "button6 on" : "button6 off");
    pauseButton = enabled;
}

void RecordingWindow::setPauseMenuItemEnabled(bool enabled)
{
    log.push_back(enabled ? "n13 on" : "n13 off");
    pauseMenuItem = enabled;
}

void RecordingWindow::setStatusText(std::string_view text)
{
    log.push_back("status " + std::string(text));
    status = text;
}

void RecordingWindow::setHeadingVisible(bool visible)
{
    log.push_back(visible ? "heading shown" : "heading hidden");
    heading = visible;
}

void RecordingWindow::setSpeedChecked(playback::Speed checked)
{
    log.push_back("checked " + std::to_string(static_cast<int>(checked)));
    checkedSpeed = checked;
}

std::vector<std::string> RecordingWindow::shownNames() const
{
    std::vector<std::string> names;
    for (const auto& file : shown)
        names.push_back(file.filename().string());
    return names;
}
