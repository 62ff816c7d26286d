// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Utf16.h"

#include <windows.h>

namespace win32 {

// Converts text between UTF-8 and UTF-16 by calling the Windows API twice, first without a buffer
// to measure, then to fill a string of that size.
std::wstring toUtf16(std::string_view utf8)
{
    const int length = static_cast<int>(utf8.size());
    // With an explicit length, no terminator is needed or counted; empty input measures 0 and
    // yields an empty string.
    std::wstring text(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text.data(), static_cast<int>(text.size()));
    return text;
}

std::string toUtf8(std::wstring_view utf16)
{
    const int length = static_cast<int>(utf16.size());
    // Sizes differ between encodings: "é" is one UTF-16 unit but two UTF-8 bytes.
    std::string text(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
    return text;
}

} // namespace win32
