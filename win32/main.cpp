// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/About.h"
#include "win32/MessageLoop.h"
#include "win32/ModulePath.h"
#include "win32/Unit1.h"

#include <commctrl.h>
#include <cstdlib>

// The C++ library's own handler for an exception that escapes prints its demangled type, and brings the demangler,
// 45 KB, into the program file; a program without a console has nowhere to print it, and ends the same way.
namespace __gnu_cxx {
void __verbose_terminate_handler()
{
    std::abort();
}
} // namespace __gnu_cxx

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    const INITCOMMONCONTROLSEX controls { sizeof controls, ICC_STANDARD_CLASSES };
    InitCommonControlsEx(&controls);

    // Frames come from beside the executable, never from the working directory.
    TForm1 Form1(instance, win32::executablePath().parent_path());
    TAboutBox AboutBox(instance, Form1.handle());
    Form1.aboutRequested = [&] { AboutBox.present(); };

    ShowWindow(Form1.handle(), show);
    return win32::runMessageLoop(Form1.clock(), { Form1.handle(), AboutBox.handle() });
}
