// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bitmap/BitmapReader.h"
#include "win32/Dpi.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>
#include <windows.h>

namespace win32 {

// The picture area: a child window that shows one picture from its top-left corner, scaled by the window's DPI,
// and takes that scaled picture's size. Pictures come through the program's own bitmap reader, whose pixels are already
// a top-down 32-bit DIB: they are painted straight from its buffer, with no second copy of a frame.
class PictureArea {
public:
    // The window class the dialog template names; registered once per program.
    static void registerClass(HINSTANCE instance);

    void attach(HWND window);
    void setDpi(int dpi);

    // The bitmap among the program's resources that shows until the first frame.
    void setStartPicture(HINSTANCE instance, int resource);
    // Throws, naming the file and the reason, and keeps the picture shown, when the file is not a picture.
    void load(const std::filesystem::path& file);

    const bitmap::Image& picture() const { return reader_.image(); }
    // What the window shows: the picture, blended over the window's colour where it has alpha.
    std::span<const std::uint32_t> shownPixels() const;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void showDecoded();
    void paint(HDC dc) const;

    HWND window_ = nullptr;
    int dpi_ = LayoutDpi;
    bitmap::BitmapReader reader_;
    std::vector<std::uint32_t> blended_;
};

} // namespace win32
