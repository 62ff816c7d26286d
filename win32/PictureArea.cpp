// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/PictureArea.h"

#include "app/Blend.h"
#include "app/ReadFrame.h"
#include "win32/Controls.h"
#include "win32/Inflate.h"

#include <stdexcept>

namespace win32 {

namespace {

constexpr wchar_t WindowClass[] = L"KestrumPicture";

} // namespace

void PictureArea::registerClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass {};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = WindowClass;
    win32::registerWindowClass(windowClass);
}

void PictureArea::attach(HWND window)
{
    window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void PictureArea::setDpi(int dpi)
{
    dpi_ = dpi;
    showDecoded();
}

void PictureArea::setStartPicture(HINSTANCE instance, int resource)
{
    const HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(resource), MAKEINTRESOURCEW(10)); // RT_RCDATA
    const HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    if (!loaded)
        throw std::logic_error("The start picture is missing from the program's resources");
    const auto* stored = static_cast<const std::uint8_t*>(LockResource(loaded));
    app::decodePicture(reader_, gunzip({ stored, SizeofResource(instance, found) }), "start.bmp");
    showDecoded();
}

void PictureArea::load(const std::filesystem::path& file)
{
    app::readFrame(reader_, file);
    showDecoded();
    // Painted now rather than whenever the message queue gets round to it: the frame reaches the screen on the
    // clock's beat.
    UpdateWindow(window_);
}

void PictureArea::showDecoded()
{
    const bitmap::Image& image = reader_.image();
    if (image.hasAlpha) {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        app::blendOver(image.pixels, (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face), blended_);
    }
    SetWindowPos(window_, nullptr, 0, 0, scaled(image.width, dpi_), scaled(image.height, dpi_),
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, FALSE);
}

std::span<const std::uint32_t> PictureArea::shownPixels() const
{
    return reader_.image().hasAlpha ? std::span<const std::uint32_t>(blended_) : reader_.image().pixels;
}

void PictureArea::paint(HDC dc) const
{
    const bitmap::Image& image = reader_.image();
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height; // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Whole factors repeat each pixel, so the picture stays crisp; others blend neighbours instead of dropping
    // or doubling rows here and there.
    SetStretchBltMode(dc, dpi_ % LayoutDpi ? HALFTONE : COLORONCOLOR);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, 0, 0, scaled(image.width, dpi_), scaled(image.height, dpi_), 0, 0, image.width, image.height,
        shownPixels().data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

LRESULT CALLBACK PictureArea::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* area = reinterpret_cast<PictureArea*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (area && message == WM_PAINT) {
        PAINTSTRUCT paint;
        area->paint(BeginPaint(window, &paint));
        EndPaint(window, &paint);
        return 0;
    }
    // Into another device context, as PrintWindow and the tests ask for it.
    if (area && message == WM_PRINTCLIENT) {
        area->paint(reinterpret_cast<HDC>(wParam));
        return 0;
    }
    // The picture covers the whole window: nothing to erase, nothing to flicker.
    if (area && message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace win32
