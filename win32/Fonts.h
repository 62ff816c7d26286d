// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowDescription.h"

#include <memory>
#include <type_traits>
#include <vector>
#include <windows.h>

// A window's fonts, at their point sizes for the window's DPI, made again when the DPI changes.
namespace win32 {

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

class WindowFonts {
public:
    // Every control of the window in the window's font, and the ones the description gives a font in their own;
    // the fonts made before go once no control uses them any more.
    void apply(HWND window, const app::WindowDescription& description, int dpi);

private:
    std::vector<Font> fonts_;
};

} // namespace win32
