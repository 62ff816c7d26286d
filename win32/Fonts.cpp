// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Fonts.h"

#include <utility>

namespace win32 {

namespace {

Font createFont(const FontChoice& choice, int dpi)
{
    return Font(CreateFontW(-MulDiv(choice.points, dpi, 72), 0, 0, 0, choice.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
        FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        choice.face));
}

} // namespace

void WindowFonts::apply(HWND window, const FontChoice& windowFont, std::span<const ControlFont> own, int dpi)
{
    std::vector<Font> made;
    made.push_back(createFont(windowFont, dpi));
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(made.front().get()), FALSE);
    for (const ControlFont& c : own) {
        made.push_back(createFont(c.font, dpi));
        SendDlgItemMessageW(window, c.control, WM_SETFONT, reinterpret_cast<WPARAM>(made.back().get()), FALSE);
    }
    fonts_ = std::move(made);
}

} // namespace win32
