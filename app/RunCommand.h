// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowDescription.h"

namespace app {

// Runs a command on a window by its handlers' names, which every front end keeps. The File items and the pause
// item run their button's handler directly, so they behave exactly like the button, whatever its enabled state.
template <class Window> void runCommand(Window& window, Command command)
{
    switch (command) {
    case Command::Stop:
        return window.Button2Click();
    case Command::Normal:
        return window.Button1Click();
    case Command::CoverEjection:
        return window.Button3Click();
    case Command::RotorExit:
        return window.Button4Click();
    case Command::ShowAll:
        return window.Button5Click();
    case Command::PauseResume:
        return window.Button6Click();
    case Command::Exit:
        return window.N11Click();
    case Command::SpeedHigh:
        return window.N2Click();
    case Command::SpeedMedium:
        return window.N3Click();
    case Command::SpeedLow:
        return window.N4Click();
    case Command::About:
        return window.N1Click();
    }
}

} // namespace app
