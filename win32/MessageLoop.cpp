// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/MessageLoop.h"

#include <algorithm>

namespace win32 {

namespace {

// Handles every message waiting; false once the program is asked to quit.
bool deliverMessages(std::initializer_list<HWND> dialogs, int& exitCode)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            exitCode = static_cast<int>(message.wParam);
            return false;
        }
        if (std::none_of(dialogs.begin(), dialogs.end(),
                [&](HWND dialog) { return IsWindow(dialog) && IsDialogMessageW(dialog, &message); })) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

// Waits for a message or a due tick, at most `timeout` milliseconds; false once the program is asked to quit.
bool runOnce(Clock& clock, std::initializer_list<HWND> dialogs, DWORD timeout, int& exitCode)
{
    HANDLE waitable = clock.waitable();
    const DWORD handles = waitable ? 1 : 0;
    const DWORD woken = MsgWaitForMultipleObjectsEx(handles, &waitable, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (handles && woken == WAIT_OBJECT_0)
        clock.serviceWaitable();
    return deliverMessages(dialogs, exitCode);
}

} // namespace

int runMessageLoop(Clock& clock, std::initializer_list<HWND> dialogs)
{
    int exitCode = 0;
    while (runOnce(clock, dialogs, INFINITE, exitCode)) { }
    return exitCode;
}

void pumpFor(Clock& clock, std::initializer_list<HWND> dialogs, int milliseconds)
{
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    int exitCode = 0;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64())
        if (!runOnce(clock, dialogs, static_cast<DWORD>(end - now), exitCode))
            return;
}

} // namespace win32
