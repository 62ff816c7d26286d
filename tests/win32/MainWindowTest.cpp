// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"
#include "Pump.h"
#include "win32/Description.h"
#include "win32/Resources.h"
#include "win32/Utf16.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using win32::Clock;

class MainWindow : public testing::Test {
protected:
    // The form is built with the fixture, before this runs, so its constructor sees an empty
    // Pictures folder. Frames 0 to 68 are there by the time a test gives its first command.
    void SetUp() override
    {
        f.frames.writeFrames(0, 68);
        ShowWindow(f.form.handle(), SW_SHOW);
    }

    // The caption with its ampersand, or "-" for a separator, so that a whole menu can be compared
    // as one line of text.
    std::wstring menuCaption(HMENU menu, int position) const
    {
        wchar_t buffer[128];
        const int length = GetMenuStringW(menu, static_cast<UINT>(position), buffer, 128, MF_BYPOSITION);
        return GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_SEPARATOR
            ? L"-"
            : std::wstring(buffer, static_cast<std::size_t>(length));
    }

    LOGFONTW fontOf(int id) const
    {
        LOGFONTW font {};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(f.control(id), WM_GETFONT, 0, 0)), sizeof font, &font);
        return font;
    }

    MainWindowFixture f;
};

TEST_F(MainWindow, StartsStoppedWithTheStartPicture)
{
    EXPECT_EQ(f.shownFrame(), -1);
    EXPECT_EQ(f.form.picture().picture().width, 600);
    EXPECT_EQ(f.form.picture().picture().height, 400);
    EXPECT_FALSE(IsWindowVisible(f.control(Label1)));
    EXPECT_EQ(f.text(Label2), L"Ротор остановлен");
    EXPECT_EQ(f.text(Label3), L"");
    EXPECT_FALSE(IsWindowEnabled(f.control(Button6)));
    EXPECT_TRUE(f.menuState(N13) & MF_GRAYED);
    EXPECT_FALSE(f.form.clock().enabled());
    EXPECT_EQ(f.form.clock().interval(), 100);
    EXPECT_EQ(f.form.clock().timing(), Clock::Timing::HighResolution);
    EXPECT_FALSE(f.menuState(N2) & MF_CHECKED);
    EXPECT_TRUE(f.menuState(N3) & MF_CHECKED);
    EXPECT_FALSE(f.menuState(N4) & MF_CHECKED);
}

TEST_F(MainWindow, HasAFixedClientAreaAMinimiseButtonAndNoMaximise)
{
    RECT client;
    GetClientRect(f.form.handle(), &client);
    const app::Size described = app::mainWindow().clientArea;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(client, (RECT { 0, 0, described.width, described.height }));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(f.form.handle(), GWL_STYLE));
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    wchar_t caption[32];
    GetWindowTextW(f.form.handle(), caption, 32);
    EXPECT_STREQ(caption, L"Kestrum");
    // Centred on the whole desktop, all monitors together.
    RECT frame;
    GetWindowRect(f.form.handle(), &frame);
    // The tolerance of one pixel covers the halves lost by integer division when a width or height
    // is odd.
    EXPECT_NEAR((frame.left + frame.right) / 2,
        GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN) / 2, 1);
    EXPECT_NEAR((frame.top + frame.bottom) / 2,
        GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN) / 2, 1);
}

TEST_F(MainWindow, ControlsStandAtTheirExactPixelsInTabOrder)
{
    std::vector<const app::Control*> buttons;
    for (const app::Control& c : app::mainWindow().controls)
        if (c.kind == app::ControlKind::Button)
            buttons.push_back(&c);
    // The neighbour check below needs the buttons in tab order, whatever order the description
    // lists them in.
    std::ranges::sort(buttons, {}, &app::Control::tabOrder);
    ASSERT_EQ(buttons.size(), 6u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int id = win32::resourceId(buttons[i]->name);
        EXPECT_EQ(f.rectangle(id), edgesOf(*buttons[i])) << id;
        EXPECT_EQ(f.text(id), win32::toUtf16(buttons[i]->caption));
        if (i + 1 < buttons.size()) {
            // A dialog's tab order is the order of its child windows, so the next sibling must be
            // the next button. The last button has no successor to compare.
            EXPECT_EQ(GetWindow(f.control(id), GW_HWNDNEXT), f.control(win32::resourceId(buttons[i + 1]->name)));
        }
    }
    EXPECT_EQ(f.rectangle(Image1), edgesOf(app::controlNamed(app::mainWindow(), "Image1")));
}

TEST_F(MainWindow, LabelsKeepTheirCornerInTheirOwnFontAndFitTheirText)
{
    for (const int id : { Label1, Label2, Label3 }) {
        const app::Control& label = *win32::controlOf(app::mainWindow(), id);
        ASSERT_TRUE(label.font) << id;
        const RECT r = f.rectangle(id);
        EXPECT_EQ(r.left, label.rectangle.left) << id;
        EXPECT_EQ(r.top, label.rectangle.top) << id;
        // A negative lfHeight asks for a character height rather than a cell height. At 96 dpi a
        // 12-point font gives -(12 * 96 / 72) = -16, so this test expects a 96-dpi window.
        EXPECT_EQ(fontOf(id).lfHeight, -MulDiv(label.font->points, 96, 72)) << id;
        EXPECT_EQ(fontOf(id).lfWeight, label.font->bold ? FW_BOLD : FW_NORMAL) << id;
        EXPECT_EQ(std::wstring(fontOf(id).lfFaceName), win32::toUtf16(label.font->face)) << id;
    }
    // The status line grows and shrinks with its text.
    const LONG stopped = f.rectangle(Label2).right;
    f.trigger(Button5);
    EXPECT_EQ(f.text(Label2), L"Наблюдение");
    EXPECT_LT(f.rectangle(Label2).right, stopped);
    EXPECT_EQ(f.rectangle(Label2).left, app::controlNamed(app::mainWindow(), "Label2").rectangle.left);
}

TEST_F(MainWindow, MenusOfferTheCommandsInOrderWithDistinctAcceleratorLetters)
{
    const HMENU bar = GetMenu(f.form.handle());
    std::vector<std::wstring> menus;
    // Builds one line for each menu: its caption, a colon, then its items in order. A moved,
    // missing or renamed item changes the line.
    for (int m = 0; m < GetMenuItemCount(bar); ++m) {
        std::wstring line = menuCaption(bar, m) + L":";
        const HMENU menu = GetSubMenu(bar, m);
        for (int i = 0; i < GetMenuItemCount(menu); ++i)
            line += L" " + menuCaption(menu, i);
        menus.push_back(line);
    }
    EXPECT_EQ(menus,
        (std::vector<std::wstring> { L"&Файл: &Остановка &Норма &Вылет крышки Выход &ротора &Показать всё - В&ыход",
            L"&Скорость: &Высокая &Средняя &Низкая - &Пауза/Возобновление", L"&Помощь: &О программе" }));
}

// One command and what must hold after it. Only paused is a precondition: it says whether Button6
// is pressed before the command. The fields after it are expected results.
struct StateRow {
    std::string name;
    int control;
    bool paused;
    bool clockOn;
    bool pauseControls;
    bool heading;
    const wchar_t* status;
    int frame;
};

std::ostream& operator<<(std::ostream& out, const StateRow& row)
{
    return out << row.name;
}

// MainWindow already derives from testing::Test, so the parameter comes through
// WithParamInterface. TestWithParam would bring in a second Test base.
class CommandState : public MainWindow, public testing::WithParamInterface<StateRow> { };

// Every button and its menu item, given during a cover-ejection run, against the state each command leaves.
TEST_P(CommandState, IsWhatTheStateTableSays)
{
    const StateRow& row = GetParam();
    f.trigger(Button3);
    // The tick is given by hand, with no loop running, so the state does not depend on time. Frame
    // 9 differs from the frames 0 and 1 that other commands go to, which shows whether a command
    // kept the picture or replaced it.
    f.form.Timer1Timer();
    ASSERT_EQ(f.shownFrame(), 9);
    if (row.paused)
        f.trigger(Button6);

    f.trigger(row.control);
    EXPECT_EQ(f.form.clock().enabled(), row.clockOn);
    // Windows gives a BOOL, where any nonzero value means true, so it is turned into a bool before
    // the comparison.
    EXPECT_EQ(IsWindowEnabled(f.control(Button6)) != FALSE, row.pauseControls);
    EXPECT_EQ((f.menuState(N13) & MF_GRAYED) == 0, row.pauseControls);
    EXPECT_EQ(IsWindowVisible(f.control(Label1)) != FALSE, row.heading);
    EXPECT_EQ(f.text(Label2), row.status);
    EXPECT_EQ(f.shownFrame(), row.frame);
}

std::vector<StateRow> stateRows()
{
    // A button and the menu item that must do the same, with the state both leave. The values hold
    // for a run that was not paused beforehand.
    const struct {
        int button, item;
        bool clockOn, pauseControls, heading;
        const wchar_t* status;
        int frame;
    } twins[] = {
        { Button1, N6, true, true, false, L"Всё нормально", 1 },
        { Button2, N5, false, false, false, L"Ротор остановлен", 0 },
        { Button3, N7, true, true, true, L"Высокая вода", 1 },
        { Button4, N8, true, true, true, L"Стоячая вода", 1 },
        { Button5, N9, true, true, true, L"Наблюдение", 1 },
        { Button6, N13, false, true, true, L"Высокая вода", 9 },
    };
    // Each pair gives two rows, and the Button6 pair two more, so six pairs make 14 rows. The
    // control's number is part of the name because the test names must differ.
    std::vector<StateRow> rows;
    for (const auto& t : twins)
        for (const int control : { t.button, t.item }) {
            const std::string name = (control == t.button ? "Button" : "Item") + std::to_string(control);
            rows.push_back({ name, control, false, t.clockOn, t.pauseControls, t.heading, t.status, t.frame });
            // Pressed during a pause, the same control resumes: the clock is on again, and
            // heading, status and frame 9 stay as they were.
            if (t.button == Button6)
                rows.push_back({ name + "WhilePaused", control, true, true, true, true, t.status, t.frame });
        }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, CommandState, testing::ValuesIn(stateRows()), [](const auto& row) { return row.param.name; });

TEST_F(MainWindow, ForwardedItemRunsItsButtonsHandlerEvenWhenTheButtonIsDisabled)
{
    f.trigger(Button1);
    // A disabled button ignores clicks, so an item that merely clicked its button would do nothing
    // here. Frame 0 and the stopped clock show that the command ran all the same.
    EnableWindow(f.control(Button2), FALSE);
    f.trigger(N5);
    EXPECT_EQ(f.shownFrame(), 0);
    EXPECT_FALSE(f.form.clock().enabled());
}

TEST_F(MainWindow, OneShotRunsGreyOutPauseWhenTheyEnd)
{
    // The number of ticks each run needs to reach frame 68 and stop. The second run starts from
    // the state the first one ended in, so it must also bring the pause controls back before it
    // greys them out.
    for (const auto& [item, ticks] : { std::pair { N8, 35 }, std::pair { N9, 66 } }) {
        f.trigger(item);
        for (int i = 0; i < ticks; ++i)
            f.form.Timer1Timer();
        EXPECT_EQ(f.shownFrame(), 68) << item;
        EXPECT_FALSE(f.form.clock().enabled()) << item;
        EXPECT_FALSE(IsWindowEnabled(f.control(Button6))) << item;
        EXPECT_TRUE(f.menuState(N13) & MF_GRAYED) << item;
    }
}

TEST_F(MainWindow, SpeedItemsSetTheIntervalAndKeepOneCheckMark)
{
    for (const auto& [item, interval] : { std::pair { N2, 60 }, std::pair { N3, 100 }, std::pair { N4, 200 } }) {
        f.trigger(item);
        EXPECT_EQ(f.form.clock().interval(), interval);
        for (const int speed : { N2, N3, N4 })
            EXPECT_EQ((f.menuState(speed) & MF_CHECKED) != 0, speed == item) << item << " " << speed;
        // The clock was stopped at the start, and choosing a speed must not set it going.
        EXPECT_FALSE(f.form.clock().enabled());
    }
}

TEST_F(MainWindow, HintLineFollowsThePointer)
{
    struct {
        int button;
        std::wstring hint;
    } hints[] = { { Button1, {} }, { Button2, {} }, { Button3, {} }, { Button4, {} }, { Button5, {} } };
    for (auto& h : hints) {
        h.hint = win32::toUtf16(win32::controlOf(app::mainWindow(), h.button)->hint);
        // An empty hint would make the comparisons below pass without showing anything, so the
        // description must supply one for each of these buttons.
        ASSERT_FALSE(h.hint.empty()) << h.button;
    }
    const LONG emptyWidth = f.rectangle(Label3).right - f.rectangle(Label3).left;
    for (const auto& h : hints) {
        // The message goes straight to the button, so the real pointer need not be there. The
        // point (5, 5) is in the button's own client area.
        SendMessageW(f.control(h.button), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(f.text(Label3), h.hint);
        EXPECT_GT(f.rectangle(Label3).right - f.rectangle(Label3).left, emptyWidth);
        SendMessageW(f.control(h.button), WM_MOUSELEAVE, 0, 0);
        EXPECT_EQ(f.text(Label3), L"");
    }
    // A click keeps the hint of the button under the pointer.
    SendMessageW(f.control(Button1), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    f.trigger(Button1);
    EXPECT_EQ(f.text(Label3), hints[0].hint);
    SendMessageW(f.control(Button1), WM_MOUSELEAVE, 0, 0);
    // Button6 is left out of the table above because it shows no hint. It is enabled first so that
    // the empty line cannot be put down to a disabled button.
    EnableWindow(f.control(Button6), TRUE);
    SendMessageW(f.control(Button6), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(f.text(Label3), L"");
}

TEST_F(MainWindow, OnlyTheFocusedButtonWearsTheDefaultBorder)
{
    const auto pump = [&] { win32::pumpFor(f.form.clock(), { f.form.handle() }, 50); };
    // Enter on Норма, reached from the keyboard; then two buttons clicked with the mouse.
    SendMessageW(f.form.handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(f.control(Button1)), TRUE);
    // Posted, not sent, so that the key passes through the program's message loop, where keys for
    // a dialog are handled. A sent message would go straight to the button.
    PostMessageW(f.control(Button1), WM_KEYDOWN, VK_RETURN, 0);
    pump();
    ASSERT_EQ(f.text(Label2), L"Всё нормально") << "Enter did not press Норма";
    for (const int clicked : { Button3, Button2 }) {
        SendMessageW(f.control(clicked), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageW(f.control(clicked), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        pump();
        for (const int button : { Button1, Button2, Button3, Button4, Button5, Button6 })
            EXPECT_EQ(
                (GetWindowLongPtrW(f.control(button), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON, button == clicked)
                << button << " after a click on " << clicked;
    }
}

TEST_F(MainWindow, PictureAreaTakesTheSizeOfEachFrame)
{
    RECT window;
    GetWindowRect(f.form.handle(), &window);
    for (const SIZE size : { SIZE { 300, 200 }, SIZE { 800, 500 }, SIZE { 600, 400 } }) {
        // Frame 1 is overwritten before each press of Button1, so the command has to read the file
        // again. The sizes go below and above 600 by 400 and then back to it, while the outer
        // window must not change.
        f.frames.writeFrame(1, size.cx, size.cy);
        f.trigger(Button1);
        const app::Rect& area = app::controlNamed(app::mainWindow(), "Image1").rectangle;
        EXPECT_EQ(f.rectangle(Image1), (RECT { area.left, area.top, area.left + size.cx, area.top + size.cy }));
        RECT now;
        GetWindowRect(f.form.handle(), &now);
        EXPECT_EQ(now, window);
    }
}

TEST_F(MainWindow, RunPlaysOnTheRealClock)
{
    // The slowest speed, so that polling sees every frame.
    f.trigger(N4);
    f.trigger(Button1);
    EXPECT_EQ(f.shownFrame(), 1);
    // Waited for in this order: after frame 4 the run must come back to 1 and go on to 2, which
    // shows that it repeats.
    for (const int frame : { 4, 1, 2 })
        EXPECT_TRUE(pumpUntil(f.form.clock(), { f.form.handle() }, [&] { return f.shownFrame() == frame; }))
            << "frame " << frame << " never came";
}

TEST_F(MainWindow, ClosingEndsTheProgramWhilePlaying)
{
    f.trigger(N2);
    f.trigger(Button3);
    f.trigger(N11);
    // The form object outlives its window here, so its clock can still be asked and its destructor
    // runs with the window already gone.
    EXPECT_FALSE(IsWindow(f.form.handle()));
    EXPECT_FALSE(f.form.clock().enabled());
    MSG quit;
    // The filter takes nothing but WM_QUIT, so other messages left in the queue cannot stand in
    // for it.
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

} // namespace
