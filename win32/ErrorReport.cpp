// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/ErrorReport.h"

#include "app/TextRules.h"
#include "win32/ModulePath.h"
#include "win32/Utf16.h"

#include <windows.h>

namespace win32 {

namespace {

// A report owned by the About window leaves the main window usable, so another report may open over it.
int open = 0;

} // namespace

std::wstring applicationTitle()
{
    return toUtf16(app::applicationTitle(executablePath()));
}

void reportError(const std::string& message)
{
    ++open;
    MessageBoxW(GetActiveWindow(), toUtf16(app::withFullStop(message)).c_str(), applicationTitle().c_str(),
        MB_ICONERROR | MB_OK);
    --open;
}

bool reportOpen()
{
    return open > 0;
}

} // namespace win32
