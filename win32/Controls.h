// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <span>
#include <type_traits>
#include <windows.h>

// What the windows do to their controls beyond the dialog template: a template gives positions in dialog units
// and one font for the whole window, the windows want exact pixels and a font of their own for some labels.
namespace win32 {

// Registers a window class of the program's own, with an arrow cursor, once: later calls find it there.
void registerWindowClass(WNDCLASSEXW windowClass);

struct Placement {
    int control;
    RECT rectangle; // left, top, width, height in pixels
};

void place(HWND dialog, std::span<const Placement> placements);
// The window grows or shrinks around its client area, whatever its frame and menu take.
void setClientSize(HWND window, int width, int height);

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

Font createFont(const wchar_t* face, int points, bool bold = false);
void setFont(HWND dialog, int control, const Font& font);

// Labels size themselves to their text, keeping their top-left corner: on one line, or, for a label that
// wraps its words, down to the last line at its width.
void fitToText(HWND label);
void fitWrappedText(HWND label);

// A label's new text, and its size with it.
void setLabelText(HWND label, const wchar_t* text);

} // namespace win32
