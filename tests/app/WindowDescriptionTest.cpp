// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' description against its literal values: the one place the tests write them out. Every front end's
// tests compare their real windows with the description, so a change here shows in every window at once.
#include "app/WindowDescription.h"

#include "Credits.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using app::Command;
using app::ControlKind;
using app::Fit;
using app::Font;

// Compares the main and About windows with tables of literal rows, control by control and in
// order. Menus are first flattened to one line of text each, so that a single comparison covers
// their order, states and commands. A last test walks both descriptions to check names, lookups
// and the set of commands the menu offers. The rows are filled by position, so a change to the
// order of these fields must be made in each row too.
struct Expected {
    const char* name;
    ControlKind kind;
    const char* caption;
    app::Rect rectangle;
    const char* hint;
    // Empty when the control is expected to carry no font of its own.
    std::optional<Font> font;
    Fit fit;
    bool enabled, visible;
    // Buttons count from 1 within their window; the labels, pictures, icon and panel in the tables
    // have 0.
    int tabOrder;
    // Empty for a control that runs no command, such as the About window's OK button.
    std::optional<Command> command;
};

// Matches controls by index, not by name, so a reordered description fails even when its contents
// are the same.
void expectControls(const app::WindowDescription& window, const std::vector<Expected>& expected)
{
    // Fatal because the loop below indexes both lists by the same position and would run past the
    // end of the shorter one. It returns from this helper only; the calling test goes on.
    ASSERT_EQ(window.controls.size(), expected.size()) << window.name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const app::Control& c = window.controls[i];
        const Expected& e = expected[i];
        // Adds the row's name to failures in this pass of the loop, since the comparisons
        // themselves do not say which control differs.
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(c.kind, e.kind);
        EXPECT_EQ(c.caption, e.caption);
        EXPECT_EQ(c.rectangle, e.rectangle);
        EXPECT_EQ(c.hint, e.hint);
        EXPECT_EQ(c.font, e.font);
        EXPECT_EQ(c.fit, e.fit);
        EXPECT_EQ(c.enabled, e.enabled);
        EXPECT_EQ(c.visible, e.visible);
        EXPECT_EQ(c.tabOrder, e.tabOrder);
        EXPECT_EQ(c.command, e.command);
    }
}

TEST(WindowDescription, MainWindowIsTheLayoutsPixelsTextsAndCommands)
{
    const app::WindowDescription& main = app::mainWindow();
    EXPECT_EQ(main.name, "TForm1");
    EXPECT_EQ(main.caption, "Kestrum");
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as one
    // between macro arguments.
    EXPECT_EQ(main.clientArea, (app::Size { 731, 495 }));
    EXPECT_EQ(main.font, (Font { "Tahoma", 8 }));
    const auto B = ControlKind::Button;
    const auto L = ControlKind::Label;
    // Rectangles are left, top, width and height. The buttons are 25 high and start 31 apart (68,
    // 99, 130 and so on), leaving gaps of 6; the picture starts at 131 and is 600 wide, so it ends
    // at 731, the client area's width.
    expectControls(main,
        {
            { "Button2", B, "Остановка", { 8, 68, 105, 25 }, "Воды нет. Ротор не работает", {}, Fit::Fixed, true, true,
                1, Command::Stop },
            { "Button1", B, "Норма", { 8, 99, 105, 25 }, "Вода подается, ротор вращается. Нормальная работа", {},
                Fit::Fixed, true, true, 2, Command::Normal },
            { "Button3", B, "Вылет крышки", { 8, 130, 105, 25 }, "Высокая вода, мощный напор. Вода выбивает крышку", {},
                Fit::Fixed, true, true, 3, Command::CoverEjection },
            { "Button4", B, "Выход ротора", { 8, 161, 105, 25 },
                "Стоячая вода. Напор выбивает крышку и выталкивает ротор из шахты", {}, Fit::Fixed, true, true, 4,
                Command::RotorExit },
            { "Button5", B, "Показать всё", { 8, 192, 105, 25 }, "Показать весь процесс с выходом ротора", {},
                Fit::Fixed, true, true, 5, Command::ShowAll },
            { "Button6", B, "Пауза/Возобн.", { 8, 223, 105, 25 }, "", {}, Fit::Fixed, false, true, 6,
                Command::PauseResume },
            { "Label1", L, "Анализ аварии", { 131, 0, 226, 35 }, "", Font { "Tahoma", 22, true }, Fit::Line, true,
                false, 0, {} },
            { "Label2", L, "Ротор остановлен", { 131, 37, 174, 25 }, "", Font { "Tahoma", 16 }, Fit::Line, true, true,
                0, {} },
            { "Label3", L, "", { 8, 475, 4, 16 }, "", Font { "Tahoma", 10 }, Fit::Line, true, true, 0, {} },
            { "Image1", ControlKind::Picture, "", { 131, 68, 600, 400 }, "", {}, Fit::Fixed, true, true, 0, {} },
        });
}

// A menu as one line: "title: item, item, -, item"; "*" marks a checkable item, "(checked)" and "(grey)" its
// state at start, and "= n" the command it runs.
std::vector<std::string> menuLines(const app::WindowDescription& window)
{
    std::vector<std::string> lines;
    for (const app::Menu& menu : window.menus) {
        std::string line = std::string(menu.name) + " " + std::string(menu.title) + ":";
        for (const app::MenuItem& item : menu.items) {
            line += " " + std::string(item.name);
            // Handled before the command is read: the line for an ordinary item dereferences its
            // command, which must therefore be set. A separator's caption is still written out, so
            // a stray one would show up as a mismatch.
            if (item.separator()) {
                line += " -" + std::string(item.caption);
                continue;
            }
            // The medium speed item, checkable and checked, becomes "N3 Средняя*(checked)=8"; the
            // disabled pause item becomes "N13 Пауза/Возобновление(grey)=5".
            line += " " + std::string(item.caption) + (item.checkable ? "*" : "") + (item.checked ? "(checked)" : "")
                + (item.enabled ? "" : "(grey)") + "=" + std::to_string(static_cast<int>(*item.command));
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(WindowDescription, MainMenuListsItsItemsInOrderWithTheirStatesAndCommands)
{
    // The expected lines hold commands as bare numbers. A command inserted between these two would
    // shift the later numbers, and this stops the build instead of leaving a puzzling text
    // mismatch.
    static_assert(static_cast<int>(Command::Stop) == 0 && static_cast<int>(Command::About) == 10);
    EXPECT_EQ(menuLines(app::mainWindow()),
        (std::vector<std::string> {
            "Main1 Файл: N5 Остановка=0 N6 Норма=1 N7 Вылет крышки=2 N8 Выход ротора=3 N9 Показать всё=4 N10 - "
            "N11 Выход=6",
            "Speed1 Скорость: N2 Высокая*=7 N3 Средняя*(checked)=8 N4 Низкая*=9 N12 - "
            "N13 Пауза/Возобновление(grey)=5",
            "Help1 Помощь: N1 О программе=10",
        }));
    // The starting speed is described twice, by the item checked in the speed menu and by this
    // default, so both are pinned here.
    EXPECT_EQ(app::defaultSpeed(), Command::SpeedMedium);
}

TEST(WindowDescription, AboutWindowIsTheLayoutsPixelsAndTexts)
{
    const app::WindowDescription& about = app::aboutWindow();
    EXPECT_EQ(about.name, "TAboutBox");
    EXPECT_EQ(about.caption, "About");
    EXPECT_EQ(about.clientArea, (app::Size { 315, 197 }));
    EXPECT_EQ(about.font, (Font { "MS Sans Serif", 8 }));
    EXPECT_TRUE(about.menus.empty());
    const auto L = ControlKind::Label;
    // The two credits come from the macros in Credits.h, so a change there needs no edit here.
    // Panel1 comes last although its area, 8 to 305 across and 8 to 161 down, encloses the
    // controls above the OK button, which starts at 167.
    expectControls(about,
        {
            { "ProgramIcon", ControlKind::Icon, "", { 16, 16, 128, 128 }, "", {}, Fit::Fixed, true, true, 0, {} },
            { "ProductName", L, "Kestrum", { 150, 16, 34, 13 }, "", Font { "MS Sans Serif", 8, true }, Fit::Line, true,
                true, 0, {} },
            { "Version", L, "Version 2.0.1", { 150, 35, 62, 13 }, "", {}, Fit::Line, true, true, 0, {} },
            { "Copyright", L, KESTRUM_COPYRIGHT, { 150, 67, 148, 13 }, "", {}, Fit::Wrapped, true, true, 0, {} },
            { "Comments", L, KESTRUM_WRITTEN_BY, { 150, 92, 75, 52 }, "", {}, Fit::Wrapped, true, true, 0, {} },
            { "OKButton", ControlKind::Button, "OK", { 127, 167, 75, 25 }, "", {}, Fit::Fixed, true, true, 1, {} },
            { "Panel1", ControlKind::Panel, "", { 8, 8, 297, 153 }, "", {}, Fit::Fixed, true, true, 0, {} },
        });
}

// Names are how every front end finds a control or an item, so no two may share one; every command but About's
// OK is reachable, and lookups find what is there and nothing else.
TEST(WindowDescription, NamesAreUniqueAndEveryCommandHasAMenuItem)
{
    for (const app::WindowDescription* window : { &app::mainWindow(), &app::aboutWindow() }) {
        // Made afresh for each window, so two windows may share a name, but within one window
        // controls and menu items draw on the same set.
        std::set<std::string_view> names;
        for (const app::Control& c : window->controls) {
            EXPECT_TRUE(names.insert(c.name).second) << c.name;
            // Compares addresses: the lookup must return the very element held in the description,
            // not an equal one elsewhere.
            EXPECT_EQ(app::findControl(*window, c.name), &c);
        }
        for (const app::Menu& menu : window->menus)
            for (const app::MenuItem& item : menu.items) {
                EXPECT_TRUE(names.insert(item.name).second) << item.name;
                EXPECT_EQ(app::findMenuItem(*window, item.name), &item);
            }
        // In the main window N5 is a menu item and Button1 a control, so each lookup must ignore
        // the other's kind; the About window has neither.
        EXPECT_EQ(app::findControl(*window, "N5"), nullptr);
        EXPECT_EQ(app::findMenuItem(*window, "Button1"), nullptr);
    }
    // Gathers commands from menu items only, so one reachable just by a button would be missed.
    // Repeats collapse in the set, and separators add nothing.
    std::set<Command> commands;
    for (const app::Menu& menu : app::mainWindow().menus)
        for (const app::MenuItem& item : menu.items)
            if (item.command)
                commands.insert(*item.command);
    // Commands are numbered 0 to 10, so 11 distinct ones means that none lacks an item.
    EXPECT_EQ(commands.size(), 11u);
}

} // namespace
