// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowDescription.h"
#include "playback/Playback.h"
#include "playback/PlaybackWindow.h"
#include "win32/Clock.h"
#include "win32/Fonts.h"
#include "win32/PictureArea.h"

#include <filesystem>
#include <functional>
#include <windows.h>

// The main window: picture area, command buttons, heading, status and hint lines, menu, and the playback clock.
// The resource script declares it as a dialog of its own window class; every handler runs guarded, so a failure
// is reported and never unwinds into Windows.
class TForm1 : private playback::PlaybackWindow {
public:
    // Frames are read from the Pictures folder inside executableDir.
    TForm1(HINSTANCE instance, const std::filesystem::path& executableDir);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND handle() const { return window_; }
    const playback::PlaybackState& playbackState() const { return playback_.state(); }
    const win32::Clock& clock() const { return Timer1; }
    win32::Clock& clock() { return Timer1; }
    const win32::PictureArea& picture() const { return picture_; }

    // What "О программе" opens.
    std::function<void()> aboutRequested;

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
    static INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK buttonProc(
        HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR form);
    bool handle(UINT message, WPARAM wParam, LPARAM lParam);
    void initialise(HWND window);
    // Every rectangle and font at the window's DPI.
    void layOut(int dpi);
    // A button's or a menu item's command, as the windows' description says.
    void command(int id);
    void ButtonMouseEnter(HWND button, int id);
    void ButtonMouseLeave();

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

    HINSTANCE instance_;
    HWND window_ = nullptr;
    // The button whose leaving is being tracked: the one under the pointer.
    HWND hovered_ = nullptr;
    win32::PictureArea picture_;
    win32::WindowFonts fonts_;
    win32::Clock Timer1;
    playback::Playback playback_;
};
