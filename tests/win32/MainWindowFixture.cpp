// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include <stdexcept>

RECT edgesOf(const app::Control& control)
{
    const app::Rect& r = control.rectangle;
    return { r.left, r.top, r.left + r.width, r.top + r.height };
}

// The form is given the folder's path, so frames must be declared before form in the struct: it is
// then built first and deleted last.
MainWindowFixture::MainWindowFixture()
    : form(GetModuleHandleW(nullptr), frames.executableDir())
{
}

RECT MainWindowFixture::rectangle(int id) const
{
    RECT r;
    GetWindowRect(control(id), &r);
    // The RECT is passed as two points, so both corners go from screen to client coordinates in
    // one call.
    MapWindowPoints(nullptr, form.handle(), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::wstring MainWindowFixture::text(int id) const
{
    wchar_t buffer[256];
    return { buffer, static_cast<std::size_t>(GetDlgItemTextW(form.handle(), id, buffer, 256)) };
}

void MainWindowFixture::trigger(int id) const
{
    SendMessageW(form.handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

int MainWindowFixture::shownFrame() const
{
    const bitmap::Image& image = form.picture().picture();
    // A frame is one colour throughout, so one pixel is enough: in a 600 by 400 picture, index 200
    // * 600 + 300 = 120300.
    const std::uint32_t centre
        = form.picture().shownPixels()[static_cast<std::size_t>(image.height / 2 * image.width + image.width / 2)];
    for (int n = 0; n <= 68; ++n)
        if (centre == FrameFolder::frameColour(n))
            return n;
    return -1;
}
