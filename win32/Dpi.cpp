// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Dpi.h"

namespace win32 {

namespace {

// Functions of later Windows versions, or null where this Windows lacks them.
template <class Function> Function* user32(const char* name)
{
    // user32.dll is already loaded in a program with windows, so its handle is enough. The cast
    // passes through void* because compilers warn about a direct one between unlike function
    // types.
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

} // namespace

int dpiOf(HWND window)
{
    // Looked up on the first call only; the static keeps the answer, null included.
    static const auto perWindow = user32<UINT WINAPI(HWND)>("GetDpiForWindow");
    if (perWindow)
        return static_cast<int>(perWindow(window));
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

void takeOverDpiChanges(HWND dialog)
{
    // Windows 10 1703 on; DDC_DISABLE_ALL.
    static const auto setBehaviour = user32<BOOL WINAPI(HWND, int, int)>("SetDialogDpiChangeBehavior");
    if (setBehaviour)
        setBehaviour(dialog, 1, 1);
}

int scaled(int pixels, int dpi)
{
    // MulDiv multiplies in 64 bits and rounds to the nearest: 75 pixels at 120 dpi are 93.75, so
    // 94.
    return MulDiv(pixels, dpi, LayoutDpi);
}

RECT scaled(const RECT& r, int dpi)
{
    // At 144 dpi, left 10 and width 75 give the edges 15 and 128 (127.5 rounded), hence a width of
    // 113.
    const LONG left = scaled(r.left, dpi), top = scaled(r.top, dpi);
    return { left, top, scaled(r.left + r.right, dpi) - left, scaled(r.top + r.bottom, dpi) - top };
}

} // namespace win32
