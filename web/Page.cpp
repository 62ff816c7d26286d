// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Page.h"

#include <emscripten.h>

namespace {

// The page's script installs Module.page before the program starts.
// clang-format off
EM_JS(double, page_now, (), { return performance.now(); });
EM_JS(void, page_arm_clock, (unsigned milliseconds), { Module.page.armClock(milliseconds); });
EM_JS(void, page_disarm_clock, (), { Module.page.disarmClock(); });
// Pointers travel with their lengths because a string_view need not end in a null; UTF8ToString
// reads at most that many bytes.
EM_JS(void, page_set_text, (const char* control, int controlLength, const char* text, int textLength), {
    Module.page.setText(UTF8ToString(control, controlLength), UTF8ToString(text, textLength));
});
// A C++ bool arrives here as the number 0 or 1, and the comparison with 0 gives the script a real
// boolean.
EM_JS(void, page_set_visible, (const char* control, int length, int visible), {
    Module.page.setVisible(UTF8ToString(control, length), visible !== 0);
});
EM_JS(void, page_set_enabled, (const char* control, int length, int enabled), {
    Module.page.setEnabled(UTF8ToString(control, length), enabled !== 0);
});
EM_JS(void, page_set_checked, (const char* item, int length, int checked), {
    Module.page.setChecked(UTF8ToString(item, length), checked !== 0);
});
// The pointer arrives as a byte index into HEAPU8, so a 2 by 3 picture spans 2 * 3 * 4 = 24 bytes
// from it. subarray makes a view of the program's memory, not a copy: a script that keeps it past
// the call would see later changes to the pixels.
EM_JS(void, page_draw_picture, (const void* rgba, int width, int height), {
    Module.page.drawPicture(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, page_report, (const char* caption, int captionLength, const char* message, int messageLength), {
    Module.page.report(UTF8ToString(caption, captionLength), UTF8ToString(message, messageLength));
});
EM_JS(void, page_show_about, (), { Module.page.showAbout(); });
EM_JS(void, page_exit, (), { Module.page.exit(); });
// clang-format on

int lengthOf(std::string_view text)
{
    // Counts bytes, not characters, as UTF8ToString expects: "é" counts 2. The text must be
    // shorter than an int can hold.
    return static_cast<int>(text.size());
}

} // namespace

namespace web::page {

double now()
{
    return page_now();
}

void armClock(unsigned milliseconds)
{
    page_arm_clock(milliseconds);
}

void disarmClock()
{
    page_disarm_clock();
}

void setText(std::string_view control, std::string_view text)
{
    page_set_text(control.data(), lengthOf(control), text.data(), lengthOf(text));
}

void setVisible(std::string_view control, bool visible)
{
    page_set_visible(control.data(), lengthOf(control), visible);
}

void setEnabled(std::string_view control, bool enabled)
{
    page_set_enabled(control.data(), lengthOf(control), enabled);
}

void setChecked(std::string_view menuItem, bool checked)
{
    page_set_checked(menuItem.data(), lengthOf(menuItem), checked);
}

// The buffer must hold width * height words already in the canvas's byte order, as TForm1::draw
// prepares them; nothing is converted or checked on the way.
void drawPicture(const std::uint32_t* rgba, int width, int height)
{
    page_draw_picture(rgba, width, height);
}

void report(std::string_view caption, std::string_view message)
{
    page_report(caption.data(), lengthOf(caption), message.data(), lengthOf(message));
}

void showAbout()
{
    page_show_about();
}

void exit()
{
    page_exit();
}

} // namespace web::page
