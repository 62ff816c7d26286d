// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Description.h"

#include "win32/Controls.h"
#include "win32/Dpi.h"
#include "win32/Resources.h"

#include <algorithm>

namespace win32 {

namespace {

// Ties the named controls and menu items of a window description to the numeric ids of the
// resource script. A constant table pairs each identifier's spelling with its value, and
// resourceId searches it. The lookups by id run the description's names through that search and
// compare the results, while place goes from the description to the dialog's child windows and
// moves them.
struct Named {
    std::string_view name;
    int id;
};

// Each resource id under the name it has in the description: the name is the identifier's own spelling.
// clang-format off
#define NAMED(id) Named { #id, id }
// clang-format on
constexpr Named ResourceIds[] = {
    NAMED(Image1),
    NAMED(Label1),
    NAMED(Label2),
    NAMED(Label3),
    NAMED(Button1),
    NAMED(Button2),
    NAMED(Button3),
    NAMED(Button4),
    NAMED(Button5),
    NAMED(Button6),
    NAMED(Main1),
    NAMED(N1),
    NAMED(N2),
    NAMED(N3),
    NAMED(N4),
    NAMED(N5),
    NAMED(N6),
    NAMED(N7),
    NAMED(N8),
    NAMED(N9),
    NAMED(N10),
    NAMED(N11),
    NAMED(N12),
    NAMED(N13),
    NAMED(Speed1),
    NAMED(Help1),
    NAMED(OKButton),
    NAMED(Panel1),
    NAMED(ProgramIcon),
    NAMED(ProductName),
    // The Windows headers take the name Version.
    Named { "Version", VersionLabel },
    NAMED(Copyright),
    NAMED(Comments),
};
#undef NAMED

} // namespace

int resourceId(std::string_view name)
{
    // A linear search for the exact spelling, case included: "Button2" gives 112 and "Version"
    // gives 304.
    const auto found = std::ranges::find(ResourceIds, name, &Named::name);
    return found == std::end(ResourceIds) ? 0 : found->id;
}

const app::Control* controlOf(const app::WindowDescription& window, int id)
{
    const auto found = std::ranges::find_if(
        window.controls, [id](const app::Control& control) { return resourceId(control.name) == id; });
    // The pointer leads into window.controls, so it lasts only as long as that description stays
    // alive and unchanged.
    return found == window.controls.end() ? nullptr : &*found;
}

std::optional<app::Command> commandOf(const app::WindowDescription& window, int id)
{
    // A matching control ends the search here; the menus are walked only for an id that no control
    // has.
    if (const app::Control* control = controlOf(window, id))
        return control->command;
    for (const app::Menu& menu : window.menus)
        for (const app::MenuItem& item : menu.items)
            if (resourceId(item.name) == id)
                return item.command;
    return std::nullopt;
}

void place(HWND dialog, const app::WindowDescription& window, int dpi)
{
    for (const app::Control& control : window.controls) {
        const app::Rect& p = control.rectangle;
        // In this RECT, right and bottom hold a width and a height, before and after scaling, so
        // they go to SetWindowPos as the size.
        const RECT r = scaled(RECT { p.left, p.top, p.width, p.height }, dpi);
        const HWND item = GetDlgItem(dialog, resourceId(control.name));
        SetWindowPos(item, nullptr, r.left, r.top, r.right, r.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
        // Only after the move: fitting keeps the label's top-left corner, and a wrapped label also
        // its width.
        if (control.fit == app::Fit::Line)
            fitToText(item);
        else if (control.fit == app::Fit::Wrapped)
            fitWrappedText(item);
    }
}

} // namespace win32
