// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Clock.h"

#include "win32/Controls.h"

#include <mmsystem.h>
#include <stdexcept>

namespace win32 {

namespace {

// Missing from MinGW's headers; Windows 10 1803 and later.
constexpr DWORD CreateWaitableTimerHighResolution = 0x2;
// Both timers belong to the one message window; these ids, arriving as WM_TIMER's wParam, tell
// them apart.
constexpr UINT_PTR SystemTimerTick = 1;
constexpr UINT_PTR ModalLoopPump = 2;
constexpr wchar_t WindowClass[] = L"KestrumClock";

std::int64_t performanceFrequency()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

} // namespace

Clock::Clock(std::function<void()> tick, Timing preferred)
    : tick_(std::move(tick))
    , clock_(*this, performanceFrequency())
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass {};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = WindowClass;
    // Another Clock in the same process finds the class already registered; that failure is
    // ignored and the existing class serves.
    registerWindowClass(windowClass);
    messages_ = CreateWindowExW(0, WindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (!messages_)
        throw std::runtime_error("The playback clock cannot create its message window");
    // Messages sent during creation arrive before this pointer is set, which is why windowProc
    // checks it for null.
    SetWindowLongPtrW(messages_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

    // From here on, a null waitable_ means the system timer is in use, whether by preference or
    // because Windows refused the flag. Every other method chooses its path by it.
    if (preferred == Timing::HighResolution)
        waitable_ = CreateWaitableTimerExW(nullptr, nullptr, CreateWaitableTimerHighResolution, TIMER_ALL_ACCESS);
    if (!waitable_)
        timeBeginPeriod(1);
}

Clock::~Clock()
{
    if (waitable_)
        CloseHandle(waitable_);
    else
        timeEndPeriod(1);
    DestroyWindow(messages_);
}

void Clock::serviceWaitable()
{
    fire();
}

// Both kinds of timer end up here. A wake-up alone is no tick: clock_.wake() decides whether one
// is due.
void Clock::fire()
{
    if (clock_.wake())
        tick_();
}

void Clock::arm(const app::Schedule& schedule, std::int64_t time)
{
    if (waitable_) {
        LARGE_INTEGER due;
        // SetWaitableTimer takes a negative time as relative, in units of 100 ns: 40 ms ahead is
        // -400000. The period of 0 makes it fire once per arming.
        due.QuadPart = schedule.relativeDueTime(time);
        SetWaitableTimer(waitable_, &due, 0, nullptr, nullptr, FALSE);
    } else {
        SetTimer(messages_, SystemTimerTick, schedule.millisecondsLeft(time), nullptr);
    }
}

void Clock::disarm()
{
    if (waitable_)
        CancelWaitableTimer(waitable_);
    else
        KillTimer(messages_, SystemTimerTick);
}

// Modal loops can nest, so they are counted: only the first starts the pump and only the last to
// end stops it. Each call needs its matching leaveModalLoop.
void Clock::enterModalLoop()
{
    if (modalLoops_++ == 0 && waitable_)
        SetTimer(messages_, ModalLoopPump, USER_TIMER_MINIMUM, nullptr);
}

void Clock::leaveModalLoop()
{
    if (--modalLoops_ == 0 && waitable_)
        KillTimer(messages_, ModalLoopPump);
}

void Clock::onTimer(UINT_PTR id)
{
    // A wait of 0 only looks and never blocks. The timer resets itself when a wait succeeds, so
    // the message loop does not see the same signal again.
    if (id == SystemTimerTick)
        fire();
    else if (id == ModalLoopPump && WaitForSingleObject(waitable_, 0) == WAIT_OBJECT_0)
        fire();
}

std::int64_t Clock::now() const
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

LRESULT CALLBACK Clock::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER)
        if (auto* clock = reinterpret_cast<Clock*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            clock->onTimer(wParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace win32
