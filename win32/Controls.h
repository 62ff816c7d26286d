// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// What the windows do to their controls beyond the dialog template: a template gives positions in dialog units,
// the windows want exact pixels at their DPI.
namespace win32 {

// Registers a window class of the program's own, with an arrow cursor, once: later calls find it there.
void registerWindowClass(WNDCLASSEXW windowClass);

// The window grows or shrinks around its client area, whatever its frame and menu take.
void setClientSize(HWND window, int width, int height);

// Labels size themselves to their text, keeping their top-left corner: on one line, or, for a label that
// wraps its words, down to the last line at its width.
void fitToText(HWND label);
void fitWrappedText(HWND label);

// Only the focused push button wears the default button's border, whichever way the focus came to it: the
// dialog manager leaves it on a button that Enter pressed once the mouse moves the focus on.
void defaultFollowsFocus(HWND button);

// A label's new text, and its size with it.
void setLabelText(HWND label, const wchar_t* text);

} // namespace win32
