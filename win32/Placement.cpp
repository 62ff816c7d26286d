// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Placement.h"

namespace win32 {

// Turns Windows' screen geometry into the left, top, width and height that the placement rule
// takes, and moves windows to the result. placeOnScreen reads the window's present frame, so the
// window must have its final size first.
app::ScreenArea desktop()
{
    // The origin is negative when a monitor lies left of or above the primary one.
    return { GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
        GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN) };
}

app::ScreenArea workAreaOf(HWND window)
{
    // GetMonitorInfoW needs the structure's size filled in beforehand.
    MONITORINFO monitor { sizeof monitor, {}, {}, 0 };
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& r = monitor.rcWork;
    return { r.left, r.top, r.right - r.left, r.bottom - r.top };
}

void placeOnScreen(HWND window, app::ScreenArea centreIn)
{
    RECT frame;
    GetWindowRect(window, &frame);
    const app::ScreenPoint corner
        = app::placeWindow(frame.right - frame.left, frame.bottom - frame.top, centreIn, workAreaOf(window));
    // SWP_NOSIZE makes the two zeros ignored.
    SetWindowPos(window, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void moveTo(HWND window, const RECT& frame)
{
    SetWindowPos(window, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
        SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win32
