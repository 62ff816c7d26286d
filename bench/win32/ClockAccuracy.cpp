// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockFigures.h"
#include "support/FrameFolder.h"
#include "win32/MessageLoop.h"
#include "win32/Resources.h"
#include "win32/Unit1.h"

#include <commctrl.h>
#include <vector>

// Plays Show all at each speed in the real main window and records, with the performance counter, when each frame
// is painted in the picture area; then records as many ticks of the clock on its fallback, SetTimer with a 1 ms
// system timer period. Prints one "name value" line per figure.
namespace {

constexpr int ShowAllFrames = 66;

double now()
{
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The times at which the picture area paints, from the outside: its window subclassed.
std::vector<double>* paints = nullptr;

LRESULT CALLBACK recordPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_PAINT && paints)
        paints->push_back(now());
    return DefSubclassProc(window, message, wParam, lParam);
}

void runUntil(TForm1& form, bool (*done)(const TForm1&))
{
    while (!done(form))
        win32::pumpFor(form.clock(), { form.handle() }, 5);
}

void measureProgram(TForm1& form, void (TForm1::*speed)(), int interval)
{
    std::vector<double> painted;
    paints = &painted;
    (form.*speed)();
    form.Button5Click();
    const double started = now();
    runUntil(form, [](const TForm1& f) { return !f.clock().enabled(); });
    paints = nullptr;
    // The first paint is the still that precedes every run.
    std::vector<double> times { started };
    times.insert(times.end(), painted.end() - ShowAllFrames, painted.end());
    printClockFigures("program", interval, times);
}

void measureSystemTimer(int interval)
{
    std::vector<double> times;
    win32::Clock clock([&] { times.push_back(now()); }, win32::Clock::Timing::SystemTimer);
    clock.setInterval(interval);
    clock.setEnabled(true);
    times.push_back(now());
    while (times.size() <= ShowAllFrames)
        win32::pumpFor(clock, {}, 5);
    times.resize(ShowAllFrames + 1);
    printClockFigures("system_timer", interval, times);
}

} // namespace

int main()
{
    FrameFolder folder;
    folder.writeFrames(0, 68);
    TForm1 form(GetModuleHandleW(nullptr), folder.executableDir());
    ShowWindow(form.handle(), SW_SHOW);
    SetWindowSubclass(GetDlgItem(form.handle(), Image1), recordPaint, 0, 0);
    win32::pumpFor(form.clock(), { form.handle() }, 500);
    measureProgram(form, &TForm1::N2Click, 60);
    measureProgram(form, &TForm1::N3Click, 100);
    measureProgram(form, &TForm1::N4Click, 200);
    measureSystemTimer(60);
    return 0;
}
