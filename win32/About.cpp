// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/About.h"

#include "win32/Controls.h"
#include "win32/Description.h"
#include "win32/Dpi.h"
#include "win32/Placement.h"
#include "win32/Resources.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// The emblem's size, and the gap between the notice and the authors, as laid out at 96 dpi.
int emblemSize()
{
    return app::controlNamed(app::aboutWindow(), "ProgramIcon").rectangle.width;
}

int creditsGap()
{
    const app::Rect& notice = app::controlNamed(app::aboutWindow(), "Copyright").rectangle;
    return app::controlNamed(app::aboutWindow(), "Comments").rectangle.top - (notice.top + notice.height);
}

} // namespace

TAboutBox::TAboutBox(HINSTANCE instance, HWND owner)
    : instance_(instance)
{
    if (!CreateDialogParamW(instance, L"TAboutBox", owner, dialogProc, reinterpret_cast<LPARAM>(this)))
        throw std::runtime_error("The About window cannot be created from the program's resources");
}

TAboutBox::~TAboutBox()
{
    if (IsWindow(window_))
        DestroyWindow(window_);
    DestroyIcon(emblem_);
}

void TAboutBox::initialise(HWND window)
{
    window_ = window;
    win32::takeOverDpiChanges(window);
    // The program's icon in the title bar, as on the main window, rather than the system's blank one.
    const HWND owner = GetWindow(window, GW_OWNER);
    for (const auto& [size, icon] : { std::pair { ICON_SMALL, GCLP_HICONSM }, std::pair { ICON_BIG, GCLP_HICON } })
        SendMessageW(window, WM_SETICON, size, static_cast<LPARAM>(GetClassLongPtrW(owner, icon)));
    layOut(win32::dpiOf(window));
}

void TAboutBox::layOut(int dpi)
{
    const app::WindowDescription& description = app::aboutWindow();
    fonts_.apply(window_, description, dpi);
    // The labels grow to show their whole text in whatever font stands in on this system.
    win32::place(window_, description, dpi);
    // The emblem is one of the icon's own large images, not one scaled up from 32 pixels.
    const int emblemSize = win32::scaled(::emblemSize(), dpi);
    const HICON previous = emblem_;
    emblem_ = static_cast<HICON>(
        LoadImageW(instance_, MAKEINTRESOURCEW(KestrumIcon), IMAGE_ICON, emblemSize, emblemSize, 0));
    SendDlgItemMessageW(window_, ProgramIcon, STM_SETICON, reinterpret_cast<WPARAM>(emblem_), 0);
    DestroyIcon(previous);
    keepAuthorsBelowNotice(dpi);
    win32::setClientSize(
        window_, win32::scaled(description.clientArea.width, dpi), win32::scaled(description.clientArea.height, dpi));
}

void TAboutBox::keepAuthorsBelowNotice(int dpi)
{
    RECT notice, authors;
    GetWindowRect(GetDlgItem(window_, Copyright), &notice);
    GetWindowRect(GetDlgItem(window_, Comments), &authors);
    MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&notice), 2);
    MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&authors), 2);
    SetWindowPos(GetDlgItem(window_, Comments), nullptr, authors.left,
        std::max(authors.top, notice.bottom + win32::scaled(creditsGap(), dpi)), 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TAboutBox::present()
{
    if (!placed_)
        win32::placeOnScreen(window_, win32::workAreaOf(GetWindow(window_, GW_OWNER)));
    placed_ = true;
    ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window_);
}

void TAboutBox::OKButtonClick()
{
    ShowWindow(window_, SW_HIDE);
}

INT_PTR CALLBACK TAboutBox::dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        reinterpret_cast<TAboutBox*>(lParam)->initialise(window);
        return TRUE;
    }
    auto* about = reinterpret_cast<TAboutBox*>(GetWindowLongPtrW(window, DWLP_USER));
    if (about && message == WM_DPICHANGED) {
        win32::moveTo(window, *reinterpret_cast<const RECT*>(lParam));
        about->layOut(HIWORD(wParam));
        return TRUE;
    }
    // OK, Enter, Escape and the close box (which the dialog turns into Cancel) all only hide the window.
    if (about && message == WM_COMMAND && (LOWORD(wParam) == OKButton || LOWORD(wParam) == IDCANCEL)) {
        about->OKButtonClick();
        return TRUE;
    }
    return FALSE;
}
