// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Fonts.h"

#include "win32/Description.h"
#include "win32/Utf16.h"

#include <utility>

namespace win32 {

namespace {

// Makes a window's fonts for one DPI and hands them to its controls. apply sends the window's font
// to each child first, then replaces it on the controls that have their own. The fonts_ member
// owns the handles, since a control only borrows the font it is sent.
Font createFont(const app::Font& choice, int dpi)
{
    // A point is 1/72 inch, and a negative height means the characters' height without internal
    // leading: 8 points at 96 dpi give -11.
    return Font(CreateFontW(-MulDiv(choice.points, dpi, 72), 0, 0, 0, choice.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
        FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        toUtf16(choice.face).c_str()));
}

} // namespace

void WindowFonts::apply(HWND window, const app::WindowDescription& description, int dpi)
{
    std::vector<Font> made;
    made.push_back(createFont(description.font, dpi));
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(made.front().get()), FALSE);
    for (const app::Control& control : description.controls)
        if (control.font) {
            // Growing the vector moves the owners, not the font handles, so those already sent
            // stay valid.
            made.push_back(createFont(*control.font, dpi));
            SendDlgItemMessageW(
                window, resourceId(control.name), WM_SETFONT, reinterpret_cast<WPARAM>(made.back().get()), FALSE);
        }
    // Last, because this deletes the previous fonts, which the controls used until the messages
    // above.
    fonts_ = std::move(made);
}

} // namespace win32
