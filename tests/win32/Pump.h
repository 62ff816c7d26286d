// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win32/Clock.h"
#include "win32/MessageLoop.h"

#include <functional>
#include <windows.h>

// Runs the program's own message loop until `done` holds or `milliseconds` have passed; whether it held.
inline bool pumpUntil(win32::Clock& clock, std::initializer_list<HWND> dialogs, const std::function<bool()>& done,
    int milliseconds = 5000)
{
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    while (!done()) {
        if (GetTickCount64() >= end)
            return false;
        win32::pumpFor(clock, dialogs, 5);
    }
    return true;
}

inline double millisecondsNow()
{
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}
