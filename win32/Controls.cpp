// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Controls.h"

#include "win32/Dpi.h"

#include <algorithm>
#include <commctrl.h>
#include <string>

namespace win32 {

namespace {

std::wstring textOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void resize(HWND window, LONG width, LONG height)
{
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The size of text in the label's own font: format as for DrawTextW; width bounds wrapped text.
SIZE measure(HWND label, UINT format, LONG width)
{
    const std::wstring text = textOf(label);
    const HDC dc = GetDC(label);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    RECT bounds { 0, 0, width, 0 };
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, format | DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    // An empty text measures no height at all; a label keeps the height of a line.
    return { bounds.right, std::max(bounds.bottom, metrics.tmHeight) };
}

LRESULT CALLBACK focusedIsDefault(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(button, focusedIsDefault, id);
    const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
    if (message == WM_SETFOCUS) {
        SendMessageW(GetParent(button), DM_SETDEFID, static_cast<WPARAM>(GetDlgCtrlID(button)), 0);
        SendMessageW(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    } else if (message == WM_KILLFOCUS) {
        SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
    return result;
}

} // namespace

void registerWindowClass(WNDCLASSEXW windowClass)
{
    windowClass.cbSize = sizeof windowClass;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassExW(&windowClass);
}

void setClientSize(HWND window, int width, int height)
{
    RECT client, frame;
    GetClientRect(window, &client);
    GetWindowRect(window, &frame);
    // Measured rather than computed: a menu bar may wrap onto a second line.
    for (int attempt = 0; attempt < 2 && (client.right != width || client.bottom != height); ++attempt) {
        SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + width - client.right,
            frame.bottom - frame.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        GetClientRect(window, &client);
        GetWindowRect(window, &frame);
    }
}

void fitToText(HWND label)
{
    const SIZE size = measure(label, DT_SINGLELINE, 0);
    resize(label, size.cx, size.cy);
}

void fitWrappedText(HWND label)
{
    RECT bounds;
    GetClientRect(label, &bounds);
    const SIZE size = measure(label, DT_WORDBREAK, bounds.right);
    resize(label, bounds.right, size.cy);
}

void defaultFollowsFocus(HWND button)
{
    SetWindowSubclass(button, focusedIsDefault, 0, 0);
}

void setLabelText(HWND label, const wchar_t* text)
{
    SetWindowTextW(label, text);
    fitToText(label);
    // Grown over the part its old text had painted, the label repaints all of itself, not just what is new.
    InvalidateRect(label, nullptr, TRUE);
}

} // namespace win32
