// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win32/Fonts.h"

#include <windows.h>

// The About window: modeless, owned by the main window and created once with it; closing it only hides it.
class TAboutBox {
public:
    TAboutBox(HINSTANCE instance, HWND owner);
    ~TAboutBox();
    TAboutBox(const TAboutBox&) = delete;
    TAboutBox& operator=(const TAboutBox&) = delete;

    HWND handle() const { return window_; }

    // Shows the window and brings it to the front: centred in the work area the first time, where it was left
    // after that.
    void present();
    void OKButtonClick();

private:
    static INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void initialise(HWND window);
    // Every rectangle, font and the emblem at the window's DPI.
    void layOut(int dpi);
    // A notice that wraps in the face standing in here pushes the authors' line down.
    void keepAuthorsBelowNotice(int dpi);

    HINSTANCE instance_;
    HWND window_ = nullptr;
    HICON emblem_ = nullptr;
    win32::WindowFonts fonts_;
    bool placed_ = false;
};
