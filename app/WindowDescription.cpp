// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowDescription.h"

#include "Credits.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace app {

namespace {

// Holds the main and About windows as constant tables of controls, menus, captions and positions,
// and looks entries up by name. The tables nest: controls and menu items sit in arrays, menus
// refer to the item arrays, and a WindowDescription gathers them with a title, size and font.
// Commands tie an entry to what it does, so a button and a menu item with the same Command lead to
// the same handler in runCommand. Nothing here changes at run time, so a window's current state
// has to be kept elsewhere.
constexpr Font Tahoma { "Tahoma", 8 };
constexpr Font MsSansSerif { "MS Sans Serif", 8 };

// The buttons run down the left edge, each 31 pixels below the last, in their tab order.
constexpr Control MainControls[] = {
    { .name = "Button2",
        .kind = ControlKind::Button,
        .caption = "Остановка",
        .rectangle = { 8, 68, 105, 25 },
        .hint = "Воды нет. Ротор не работает",
        .tabOrder = 1,
        .command = Command::Stop },
    { .name = "Button1",
        .kind = ControlKind::Button,
        .caption = "Норма",
        .rectangle = { 8, 99, 105, 25 },
        .hint = "Вода подается, ротор вращается. Нормальная работа",
        .tabOrder = 2,
        .command = Command::Normal },
    { .name = "Button3",
        .kind = ControlKind::Button,
        .caption = "Вылет крышки",
        .rectangle = { 8, 130, 105, 25 },
        .hint = "Высокая вода, мощный напор. Вода выбивает крышку",
        .tabOrder = 3,
        .command = Command::CoverEjection },
    { .name = "Button4",
        .kind = ControlKind::Button,
        .caption = "Выход ротора",
        .rectangle = { 8, 161, 105, 25 },
        .hint = "Стоячая вода. Напор выбивает крышку и выталкивает ротор из шахты",
        .tabOrder = 4,
        .command = Command::RotorExit },
    { .name = "Button5",
        .kind = ControlKind::Button,
        .caption = "Показать всё",
        .rectangle = { 8, 192, 105, 25 },
        .hint = "Показать весь процесс с выходом ротора",
        .tabOrder = 5,
        .command = Command::ShowAll },
    { .name = "Button6",
        .kind = ControlKind::Button,
        .caption = "Пауза/Возобн.",
        .rectangle = { 8, 223, 105, 25 },
        .enabled = false,
        .tabOrder = 6,
        .command = Command::PauseResume },
    { .name = "Label1",
        .kind = ControlKind::Label,
        .caption = "Анализ аварии",
        .rectangle = { 131, 0, 226, 35 },
        .font = Font { "Tahoma", 22, true },
        .fit = Fit::Line,
        .visible = false },
    { .name = "Label2",
        .kind = ControlKind::Label,
        .caption = "Ротор остановлен",
        .rectangle = { 131, 37, 174, 25 },
        .font = Font { "Tahoma", 16 },
        .fit = Fit::Line },
    { .name = "Label3",
        .kind = ControlKind::Label,
        .caption = "",
        .rectangle = { 8, 475, 4, 16 },
        .font = Font { "Tahoma", 10 },
        .fit = Fit::Line },
    { .name = "Image1", .kind = ControlKind::Picture, .caption = "", .rectangle = { 131, 68, 600, 400 } },
};

// The File items and the pause item run what their buttons run, whatever the buttons' enabled state.
constexpr MenuItem FileItems[] = {
    { "N5", "Остановка", Command::Stop },
    { "N6", "Норма", Command::Normal },
    { "N7", "Вылет крышки", Command::CoverEjection },
    { "N8", "Выход ротора", Command::RotorExit },
    { "N9", "Показать всё", Command::ShowAll },
    { "N10", "" },
    { "N11", "Выход", Command::Exit },
};

// The speed item marked checked is also the speed defaultSpeed reports, so moving the mark changes
// both. Exactly one should carry it, since the search stops at the first. N13 starts disabled like
// Button6, which has the same command; change the two together.
constexpr MenuItem SpeedItems[] = {
    { .name = "N2", .caption = "Высокая", .command = Command::SpeedHigh, .checkable = true },
    { .name = "N3", .caption = "Средняя", .command = Command::SpeedMedium, .checkable = true, .checked = true },
    { .name = "N4", .caption = "Низкая", .command = Command::SpeedLow, .checkable = true },
    { .name = "N12", .caption = "" },
    { .name = "N13", .caption = "Пауза/Возобновление", .command = Command::PauseResume, .enabled = false },
};

// Its command reaches N1Click through runCommand, the handler being named after the item.
constexpr MenuItem HelpItems[] = {
    { "N1", "О программе", Command::About },
};

// findMenuItem and defaultSpeed walk the menus in this order, so it would decide between two items
// of the same name.
constexpr Menu MainMenus[] = {
    { "Main1", "Файл", FileItems },
    { "Speed1", "Скорость", SpeedItems },
    { "Help1", "Помощь", HelpItems },
};

// The client area is fitted to the controls: Image1 starts at 131 and is 600 wide, which ends
// exactly at 731, and Label3 ends at 475 + 16 = 491, within the 495 of height. Moving or enlarging
// either means checking these numbers again.
constexpr WindowDescription MainWindow {
    .name = "TForm1",
    .caption = "Kestrum",
    .clientArea = { 731, 495 },
    .font = Tahoma,
    .controls = MainControls,
    .menus = MainMenus,
};

// Inside the bevelled panel, controls stand 8 pixels further in.
constexpr Control AboutControls[] = {
    { .name = "ProgramIcon", .kind = ControlKind::Icon, .caption = "", .rectangle = { 16, 16, 128, 128 } },
    { .name = "ProductName",
        .kind = ControlKind::Label,
        .caption = "Kestrum",
        .rectangle = { 150, 16, 34, 13 },
        .font = Font { "MS Sans Serif", 8, true },
        .fit = Fit::Line },
    { .name = "Version",
        .kind = ControlKind::Label,
        .caption = "Version 2.0.1",
        .rectangle = { 150, 35, 62, 13 },
        .fit = Fit::Line },
    { .name = "Copyright",
        .kind = ControlKind::Label,
        .caption = KESTRUM_COPYRIGHT,
        .rectangle = { 150, 67, 148, 13 },
        .fit = Fit::Wrapped },
    { .name = "Comments",
        .kind = ControlKind::Label,
        .caption = KESTRUM_WRITTEN_BY,
        .rectangle = { 150, 92, 75, 52 },
        .fit = Fit::Wrapped },
    { .name = "OKButton",
        .kind = ControlKind::Button,
        .caption = "OK",
        .rectangle = { 127, 167, 75, 25 },
        .tabOrder = 1 },
    { .name = "Panel1", .kind = ControlKind::Panel, .caption = "", .rectangle = { 8, 8, 297, 153 } },
};

// With no menus, findMenuItem finds nothing here, whatever the name.
constexpr WindowDescription AboutWindow {
    .name = "TAboutBox",
    .caption = "About",
    .clientArea = { 315, 197 },
    .font = MsSansSerif,
    .controls = AboutControls,
    .menus = {},
};

} // namespace

// The reference is to a constant with static storage, so callers may keep it, and pointers found
// through it, for the whole run.
const WindowDescription& mainWindow()
{
    return MainWindow;
}

const WindowDescription& aboutWindow()
{
    return AboutWindow;
}

// Names are compared exactly, case included, and the first match wins, so names must be unique
// within a window. The result points into the description itself and is null when no control
// matches; callers that cannot go on without the control use controlNamed.
const Control* findControl(const WindowDescription& window, std::string_view name)
{
    const auto found
        // Not std::ranges: the browser build's C++ library has not got it.
        = std::find_if(window.controls.begin(), window.controls.end(),
            [name](const Control& control) { return control.name == name; });
    return found == window.controls.end() ? nullptr : &*found;
}

// For names that must exist: a misspelt one fails at once with the window and the name in the
// message, instead of passing a null pointer on. The exception derives from std::exception, so
// failureOf can report that text.
const Control& controlNamed(const WindowDescription& window, std::string_view name)
{
    if (const Control* control = findControl(window, name))
        return *control;
    throw std::out_of_range("The window " + std::string(window.name) + " has no control named " + std::string(name));
}

// Searches the items of every menu, not the menus' own names: "N13" is found after the seven File
// items and four speed items, while "Speed1" gives null.
const MenuItem* findMenuItem(const WindowDescription& window, std::string_view name)
{
    for (const Menu& menu : window.menus)
        for (const MenuItem& item : menu.items)
            if (item.name == name)
                return &item;
    return nullptr;
}

// Reads the starting speed from the menu table, so the item shown checked and the speed in force
// come from one place. With the table above it returns Command::SpeedMedium, from N3.
Command defaultSpeed()
{
    // Covers all the menus, so a checked item with a command placed in the File menu would be
    // taken first. The command is optional and is tested before it is read.
    for (const Menu& menu : MainWindow.menus)
        for (const MenuItem& item : menu.items)
            if (item.checked && item.command)
                return *item.command;
    // Reached only if the table is edited so that no checked item has a command: a mistake in the
    // program, hence logic_error.
    throw std::logic_error("The windows' description starts no speed item checked");
}

} // namespace app
