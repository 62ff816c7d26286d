// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Accelerators.h"

#include "app/Accelerators.h"
#include "win32/Utf16.h"

#include <string>
#include <vector>

namespace win32 {

namespace {

// Windows needs cbSize to recognise the structure, and fMask names the fields that a call reads or
// fills; the rest start at zero.
MENUITEMINFOW menuItemInfo(UINT mask)
{
    MENUITEMINFOW item {};
    item.cbSize = sizeof item;
    item.fMask = mask;
    return item;
}

std::wstring captionAt(HMENU menu, UINT position)
{
    // The first call, with no buffer, only yields the length without its null. For "&File" that is
    // 5, so the buffer gets 6, and the final resize drops the null again.
    MENUITEMINFOW item = menuItemInfo(MIIM_STRING);
    GetMenuItemInfoW(menu, position, TRUE, &item);
    std::wstring caption(item.cch + 1, L'\0');
    item.dwTypeData = caption.data();
    item.cch = static_cast<UINT>(caption.size());
    GetMenuItemInfoW(menu, position, TRUE, &item);
    caption.resize(item.cch);
    return caption;
}

// Captions are gathered before any is changed, because letters can be distinct only if all
// siblings are known. named[i] keeps the position of captions[i]: with a separator at 1, named is
// {0, 2}.
void applyTo(HMENU menu)
{
    std::vector<UINT> named;
    std::vector<std::string> captions;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        MENUITEMINFOW item = menuItemInfo(MIIM_FTYPE);
        GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item);
        if (item.fType & MFT_SEPARATOR)
            continue;
        named.push_back(static_cast<UINT>(position));
        captions.push_back(toUtf8(captionAt(menu, static_cast<UINT>(position))));
    }
    // The loop below relies on one marked caption for each one passed in, in the same order.
    const std::vector<std::string> marked = app::withAccelerators(captions);
    for (std::size_t i = 0; i < named.size(); ++i) {
        std::wstring caption = toUtf16(marked[i]);
        // With MIIM_STRING alone, the item's command, state and submenu stay untouched.
        MENUITEMINFOW item = menuItemInfo(MIIM_STRING);
        item.dwTypeData = caption.data();
        SetMenuItemInfoW(menu, named[i], TRUE, &item);
    }
}

} // namespace

void assignAccelerators(HMENU menuBar)
{
    applyTo(menuBar);
    // Each menu is a separate set of siblings, so letters may recur between menus. Submenus deeper
    // than this level are not visited.
    for (int position = 0; position < GetMenuItemCount(menuBar); ++position)
        if (HMENU menu = GetSubMenu(menuBar, position))
            applyTo(menu);
}

} // namespace win32
