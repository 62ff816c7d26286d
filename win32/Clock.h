// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/PlaybackClock.h"

#include <functional>
#include <windows.h>

namespace win32 {

// The playback clock: calls its tick once per interval while enabled, on an absolute schedule. A
// high-resolution waitable timer, which the message loop waits on, keeps time between the system's timer
// ticks; where Windows has none (before Windows 10 1803), SetTimer with a 1 ms system timer period stands in.
class Clock : private app::PlaybackClock::Timer {
public:
    enum class Timing { HighResolution, SystemTimer };

    explicit Clock(std::function<void()> tick, Timing preferred = Timing::HighResolution);
    ~Clock() override;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    Timing timing() const { return waitable_ ? Timing::HighResolution : Timing::SystemTimer; }

    bool enabled() const { return clock_.enabled(); }
    // Switching on a running clock leaves its countdown alone.
    void setEnabled(bool on) { clock_.setEnabled(on); }
    int interval() const { return clock_.interval(); }
    // When the next tick falls due, on the performance counter's scale.
    std::int64_t due() const { return clock_.due(); }
    // Restarts a running countdown: the next tick comes a whole new interval later.
    void setInterval(int milliseconds) { clock_.setInterval(milliseconds); }

    // What the message loop waits on; null with the system timer, whose ticks come as window messages.
    HANDLE waitable() const { return waitable_; }
    // The waitable timer was signalled.
    void serviceWaitable();

    // Windows runs a loop of its own while a menu is open or a window is dragged, and the program's loop, which
    // waits on the timer, stands still; in between, a short system timer looks at the waitable one instead.
    void enterModalLoop();
    void leaveModalLoop();

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void onTimer(UINT_PTR id);
    void fire();
    std::int64_t now() const override;
    void arm(const app::Schedule& schedule, std::int64_t now) override;
    void disarm() override;

    std::function<void()> tick_;
    HANDLE waitable_ = nullptr;
    // Receives the system timer's messages, which every modal loop dispatches too.
    HWND messages_ = nullptr;
    app::PlaybackClock clock_;
    int modalLoops_ = 0;
};

} // namespace win32
