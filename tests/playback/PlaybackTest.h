// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordingWindow.h"
#include "playback/Playback.h"

#include <filesystem>

#include <gtest/gtest.h>

// Where the executable under test is installed.
inline const std::filesystem::path Dir = "/opt/kestrum";

// A playback driving a recording window.
class PlaybackTest : public testing::Test {
protected:
    RecordingWindow window;
    playback::Playback playback { window, Dir };
};
