// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/ModulePath.h"

#include <string>
#include <windows.h>

namespace win32 {

std::filesystem::path executablePath()
{
    // The call cuts the name short, without saying so, when the buffer is too small.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace win32
