#include "win32/ErrorReport.h"

#include "common/TextRules.h"
#include "win32/ModulePath.h"
#include "win32/Utf16.h"

#include <windows.h>

namespace win32 {

namespace {

bool open = false;

} // namespace

std::wstring applicationTitle()
{
    return toUtf16(common::applicationTitle(executablePath()));
}

void reportError(const std::string& message)
{
    open = true;
    MessageBoxW(GetActiveWindow(), toUtf16(common::withFullStop(message)).c_str(), applicationTitle().c_str(),
        MB_ICONERROR | MB_OK);
    open = false;
}

bool reportOpen()
{
    return open;
}

} // namespace win32
