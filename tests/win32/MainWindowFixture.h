// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowDescription.h"
#include "support/FrameFolder.h"
#include "win32/Unit1.h"

#include <ostream>
#include <string>
#include <windows.h>

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream& operator<<(std::ostream& out, const RECT& r)
{
    return out << r.left << ',' << r.top << ' ' << r.right - r.left << 'x' << r.bottom - r.top;
}

// What the windows' description says of a control, for the tests to compare the windows with rather than repeat.
// Its rectangle as Windows gives one: left, top, right, bottom.
RECT edgesOf(const app::Control& control);

// A main window reading its frames from a temporary folder, with what a test asks of its controls.
struct MainWindowFixture {
    MainWindowFixture();

    HWND control(int id) const { return GetDlgItem(form.handle(), id); }
    // The control's rectangle in the main window's client area.
    RECT rectangle(int id) const;
    std::wstring text(int id) const;
    // WM_COMMAND as a click on a button or a choice of a menu item sends it.
    void trigger(int id) const;
    UINT menuState(int id) const { return GetMenuState(GetMenu(form.handle()), static_cast<UINT>(id), MF_BYCOMMAND); }
    // The frame whose colour fills the picture area, or -1 for anything else (the start picture).
    int shownFrame() const;

    FrameFolder frames;
    TForm1 form;
};
