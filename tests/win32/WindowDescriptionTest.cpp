// SPDX-License-Identifier: GPL-3.0-or-later
// The windows made from Kestrum.rc against the windows' description: every control's id, class, caption, hint
// from the string table, state, font, tab order and pixel rectangle once laid out, and every menu item.
#include "app/WindowDescription.h"

#include "MainWindowFixture.h"
#include "win32/About.h"
#include "win32/Description.h"
#include "win32/Dpi.h"
#include "win32/Utf16.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::wstring classOf(HWND control)
{
    wchar_t name[64];
    return { name, static_cast<std::size_t>(GetClassNameW(control, name, 64)) };
}

// Text longer than 255 characters is cut to the buffer, so a caption beyond that length could not
// match its description.
std::wstring textOf(HWND control)
{
    wchar_t text[256];
    return { text, static_cast<std::size_t>(GetWindowTextW(control, text, 256)) };
}

// The class alone does not tell a label, an icon and a panel apart, as all three are "Static"; the
// type bits of the style decide. For a button those bits must be 0 (push button) or 1 (default
// push button), which shuts out check boxes, radio buttons and group boxes that share the class
// "Button".
bool isKind(HWND control, app::ControlKind kind)
{
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    switch (kind) {
    case app::ControlKind::Button:
        return classOf(control) == L"Button" && (style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON;
    case app::ControlKind::Label:
        return classOf(control) == L"Static" && (style & SS_TYPEMASK) == SS_LEFT;
    case app::ControlKind::Icon:
        return classOf(control) == L"Static" && (style & SS_TYPEMASK) == SS_ICON;
    case app::ControlKind::Picture:
        return classOf(control) == L"KestrumPicture";
    case app::ControlKind::Panel:
        return classOf(control) == L"Static" && (style & SS_TYPEMASK) == SS_ETCHEDFRAME;
    }
    return false;
}

// Gives the control's outer rectangle in client coordinates of the window, the system the
// description uses. GetWindowRect answers in screen coordinates, and MapWindowPoints converts the
// RECT as two points, its top left and bottom right corners.
RECT rectangleIn(HWND window, HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Compares a laid-out window with its description, walking the described controls and finding each
// by id. It must return void because the ASSERT macros leave the function with a plain return; the
// EXPECT macros record a failure and go on to the next property.
void expectControls(HWND window, const app::WindowDescription& description)
{
    const int dpi = win32::dpiOf(window);
    ASSERT_EQ(dpi, win32::LayoutDpi) << "the description's pixels are at 96 dpi";
    // GetWindow walks the children in Z order, which is also the order in which the Tab key visits
    // them, so this list serves both the count and the tab order check at the end.
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    // The loop below visits only described controls, so this count is what catches a child window
    // the description does not mention.
    EXPECT_EQ(children.size(), description.controls.size());
    // Slot n - 1 holds the control whose tab order is n; slots nobody fills stay null and are
    // erased before the comparison. With three controls of tab order 2, 0 and 1 the slots become
    // third, first, null. A tab order must not exceed the number of controls, or the index would
    // run past the end.
    std::vector<HWND> tabOrder(description.controls.size());
    for (const app::Control& c : description.controls) {
        SCOPED_TRACE(std::string(c.name));
        const int id = win32::resourceId(c.name);
        const HWND control = GetDlgItem(window, id);
        ASSERT_NE(control, nullptr) << "no control with the id of " << c.name;
        EXPECT_TRUE(isKind(control, c.kind));
        // For an icon control the text field of a resource script names the icon to load, so it is
        // not a caption to compare.
        if (c.kind != app::ControlKind::Icon) {
            EXPECT_EQ(textOf(control), win32::toUtf16(c.caption));
        }
        // The string table is keyed by the control's own id. LoadStringW returns 0 when there is
        // no such string, which gives an empty text here and so agrees with a control described
        // without a hint.
        wchar_t hint[256];
        const int length = LoadStringW(GetModuleHandleW(nullptr), static_cast<UINT>(id), hint, 256);
        EXPECT_EQ(std::wstring(hint, static_cast<std::size_t>(length)), win32::toUtf16(c.hint));
        // The style bits are the control's own. IsWindowVisible would also depend on the parent
        // and report false for every control while the window itself is hidden.
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
        EXPECT_EQ((style & WS_DISABLED) == 0, c.enabled);
        EXPECT_EQ((style & WS_VISIBLE) != 0, c.visible);
        EXPECT_EQ((style & WS_TABSTOP) != 0, c.tabOrder > 0);
        if (c.tabOrder > 0)
            tabOrder[static_cast<std::size_t>(c.tabOrder - 1)] = control;

        // Only what shows text keeps a font.
        if (c.kind == app::ControlKind::Button || c.kind == app::ControlKind::Label) {
            const app::Font font = c.font.value_or(description.font);
            // Zeroed first, so that a control without a font of its own shows an empty face name
            // and fails the comparison instead of reading leftover memory.
            LOGFONTW shown {};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof shown, &shown);
            EXPECT_EQ(std::wstring(shown.lfFaceName), win32::toUtf16(font.face));
            // A negative lfHeight asks for a character height without internal leading. At 96 dpi,
            // 8 points give 8 * 96 / 72 = 10.67, which MulDiv rounds to 11, so -11 is expected.
            EXPECT_EQ(shown.lfHeight, -MulDiv(font.points, dpi, 72));
            EXPECT_EQ(shown.lfWeight, font.bold ? FW_BOLD : FW_NORMAL);
        }

        // A label that fits its text keeps its corner; one that wraps may be pushed down by the one above.
        const RECT r = rectangleIn(window, control);
        const app::Rect& p = c.rectangle;
        EXPECT_EQ(r.left, p.left);
        // A fixed control at (10, 20) sized 75 by 25 must have the edges 10, 20, 85, 45. For the
        // other fits the size is left unchecked, since it follows the text.
        if (c.fit == app::Fit::Fixed) {
            EXPECT_EQ(r, (RECT { p.left, p.top, p.left + p.width, p.top + p.height }));
        } else if (c.fit == app::Fit::Line) {
            EXPECT_EQ(r.top, p.top);
        } else {
            EXPECT_GE(r.top, p.top);
        }
    }
    // The tab order is the order of the tab stops among the window's children.
    std::erase(tabOrder, nullptr);
    // Filtering keeps the Z order, so equal vectors mean the same tab stops in the same sequence.
    // Two controls described with one tab order would share a slot, leaving tabOrder shorter than
    // stops.
    std::vector<HWND> stops;
    std::ranges::copy_if(children, std::back_inserter(stops),
        [](HWND child) { return (GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) != 0; });
    EXPECT_EQ(stops, tabOrder);
    RECT client;
    GetClientRect(window, &client);
    // The left and top of a client rectangle are 0 by definition, so this compares the size. The
    // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(client, (RECT { 0, 0, description.clientArea.width, description.clientArea.height }));
    EXPECT_EQ(textOf(window), win32::toUtf16(description.caption));
}

// A menu item's caption without the accelerator marks the program adds.
std::wstring captionOf(HMENU menu, UINT position)
{
    wchar_t text[128];
    MENUITEMINFOW info {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = text;
    // On input cch is the capacity of the buffer in characters; on return it is the length of the
    // caption, which the next lines rely on.
    info.cch = 128;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    std::wstring caption(text, info.cch);
    std::erase(caption, L'&');
    return caption;
}

// Reads by position (the TRUE argument), since the id is one of the things under test. No caption
// is requested, so no buffer is needed; captionOf fetches it separately.
MENUITEMINFOW itemInfo(HMENU menu, UINT position)
{
    MENUITEMINFOW info {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    return info;
}

TEST(DescribedWindow, MainWindowsControlsAreTheDescribedOnes)
{
    MainWindowFixture f;
    EXPECT_EQ(classOf(f.form.handle()), win32::toUtf16(app::mainWindow().name));
    expectControls(f.form.handle(), app::mainWindow());
}

TEST(DescribedWindow, AboutWindowsControlsAreTheDescribedOnes)
{
    MainWindowFixture f;
    // Declared after the fixture, so the box is destroyed before the main window whose handle it
    // was given.
    TAboutBox about(GetModuleHandleW(nullptr), f.form.handle());
    expectControls(about.handle(), app::aboutWindow());
}

TEST(DescribedWindow, MainMenuIsTheDescribedOne)
{
    MainWindowFixture f;
    const HMENU bar = GetMenu(f.form.handle());
    const std::span<const app::Menu> menus = app::mainWindow().menus;
    // Fatal on a mismatch, because the loop below uses one index for both the real menu and the
    // described one. The same holds for the item count of each submenu.
    ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(menus.size()));
    for (UINT m = 0; m < menus.size(); ++m) {
        const app::Menu& menu = menus[m];
        SCOPED_TRACE(std::string(menu.name));
        const MENUITEMINFOW title = itemInfo(bar, m);
        EXPECT_EQ(static_cast<int>(title.wID), win32::resourceId(menu.name));
        EXPECT_EQ(captionOf(bar, m), win32::toUtf16(menu.title));
        ASSERT_NE(title.hSubMenu, nullptr);
        ASSERT_EQ(GetMenuItemCount(title.hSubMenu), static_cast<int>(menu.items.size()));
        for (UINT i = 0; i < menu.items.size(); ++i) {
            const app::MenuItem& item = menu.items[i];
            SCOPED_TRACE(std::string(item.name));
            const MENUITEMINFOW info = itemInfo(title.hSubMenu, i);
            EXPECT_EQ(static_cast<int>(info.wID), win32::resourceId(item.name));
            EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, item.separator());
            EXPECT_EQ(captionOf(title.hSubMenu, i), win32::toUtf16(item.caption));
            EXPECT_EQ((info.fState & MFS_CHECKED) != 0, item.checked);
            // MFS_GRAYED and MFS_DISABLED are the same bits, so a zero result means the item is
            // neither grayed nor disabled.
            EXPECT_EQ((info.fState & MFS_GRAYED) == 0, item.enabled);
        }
    }
}

// Every name the description gives has an id of its own, so each command reaches the window from one control.
TEST(DescribedWindow, EveryNameHasItsOwnResourceId)
{
    std::vector<int> ids;
    // Each window is checked by itself: an id may occur in both windows, but not twice in one,
    // whether among controls, menus or items.
    for (const app::WindowDescription* window : { &app::mainWindow(), &app::aboutWindow() }) {
        std::vector<int> inWindow;
        for (const app::Control& c : window->controls)
            inWindow.push_back(win32::resourceId(c.name));
        for (const app::Menu& menu : window->menus) {
            inWindow.push_back(win32::resourceId(menu.name));
            for (const app::MenuItem& item : menu.items)
                inWindow.push_back(win32::resourceId(item.name));
        }
        // 0 is what resourceId gives for a name it does not know, as the last check of this test
        // confirms.
        EXPECT_EQ(std::ranges::count(inWindow, 0), 0) << window->name;
        // Sorting brings equal ids side by side, the only place adjacent_find looks: 7, 9, 7
        // becomes 7, 7, 9.
        std::ranges::sort(inWindow);
        EXPECT_EQ(std::ranges::adjacent_find(inWindow), inWindow.end()) << window->name;
    }
    EXPECT_EQ(win32::resourceId("NoSuchControl"), 0);
}

} // namespace
