// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/About.h"

#include "win32/Resources.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Inside the panel, 8 pixels further in than the layout's positions relative to it.
constexpr win32::Placement Layout[] = {
    { Panel1, { 8, 8, 297, 153 } },
    { ProgramIcon, { 16, 16, 128, 128 } },
    { ProductName, { 150, 16, 34, 13 } },
    { VersionLabel, { 150, 35, 62, 13 } },
    { Copyright, { 150, 67, 148, 13 } },
    { Comments, { 150, 92, 75, 52 } },
    { OKButton, { 127, 167, 75, 25 } },
};
constexpr SIZE ClientArea { 315, 197 };
// Between the notice and the authors, as laid out.
constexpr LONG CreditsGap = 92 - (67 + 13);
constexpr int EmblemSize = 128;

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
    win32::place(window, Layout);
    // The emblem is the icon's largest image but one, shown at its own size rather than scaled from 32 pixels.
    emblem_ = static_cast<HICON>(
        LoadImageW(instance_, MAKEINTRESOURCEW(KestrumIcon), IMAGE_ICON, EmblemSize, EmblemSize, 0));
    SendDlgItemMessageW(window, ProgramIcon, STM_SETICON, reinterpret_cast<WPARAM>(emblem_), 0);
    win32::setFont(window, ProductName, productFont_);
    // The labels grow to show their whole text in whatever font stands in on this system.
    for (int label : { ProductName, VersionLabel })
        win32::fitToText(GetDlgItem(window, label));
    for (int label : { Copyright, Comments })
        win32::fitWrappedText(GetDlgItem(window, label));
    keepAuthorsBelowNotice(window);
    win32::setClientSize(window, ClientArea.cx, ClientArea.cy);
}

void TAboutBox::keepAuthorsBelowNotice(HWND window)
{
    RECT notice, authors;
    GetWindowRect(GetDlgItem(window, Copyright), &notice);
    GetWindowRect(GetDlgItem(window, Comments), &authors);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&notice), 2);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&authors), 2);
    SetWindowPos(GetDlgItem(window, Comments), nullptr, authors.left, std::max(authors.top, notice.bottom + CreditsGap),
        0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TAboutBox::present()
{
    if (!placed_)
        centreInWorkArea();
    placed_ = true;
    ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window_);
}

void TAboutBox::centreInWorkArea()
{
    RECT workArea, frame;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    GetWindowRect(window_, &frame);
    SetWindowPos(window_, nullptr, (workArea.left + workArea.right - (frame.right - frame.left)) / 2,
        (workArea.top + workArea.bottom - (frame.bottom - frame.top)) / 2, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
    // OK, Enter, Escape and the close box (which the dialog turns into Cancel) all only hide the window.
    if (about && message == WM_COMMAND && (LOWORD(wParam) == OKButton || LOWORD(wParam) == IDCANCEL)) {
        about->OKButtonClick();
        return TRUE;
    }
    return FALSE;
}
