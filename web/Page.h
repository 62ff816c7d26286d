// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// What the program asks of the page it runs in, carried out by the page's script (page.js). Controls and menu
// items are named as the windows' description names them. Texts are UTF-8.
namespace web::page {

// The page's performance clock, in milliseconds.
double now();
// Wakes the clock once, that many milliseconds from now, replacing a wake-up already armed.
void armClock(unsigned milliseconds);
void disarmClock();

void setText(std::string_view control, std::string_view text);
void setVisible(std::string_view control, bool visible);
// A button or a menu item.
void setEnabled(std::string_view control, bool enabled);
void setChecked(std::string_view menuItem, bool checked);
// Pixels as the canvas takes them: bytes R, G, B, A, rows from the top.
void drawPicture(const std::uint32_t* rgba, int width, int height);

// The error report, modal inside the page; the page holds the next step until the user has closed it.
void report(std::string_view caption, std::string_view message);
void showAbout();
// Closes the page's window where the browser allows it, else says that the tab can be closed.
void exit();

} // namespace web::page
