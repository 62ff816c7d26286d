// SPDX-License-Identifier: GPL-3.0-or-later
#include "Credits.h"
#include "MainWindowFixture.h"
#include "Pump.h"
#include "win32/About.h"
#include "win32/Description.h"
#include "win32/Resources.h"
#include "win32/Utf16.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Joins a main window to a real About window through the aboutRequested callback, so the tests
// open it by way of the main window's own controls.
class AboutWindow : public testing::Test {
protected:
    AboutWindow()
        : about(GetModuleHandleW(nullptr), f.form.handle())
    {
        f.frames.writeFrames(0, 68);
        f.form.aboutRequested = [this] { about.present(); };
        ShowWindow(f.form.handle(), SW_SHOW);
    }

    RECT frame() const
    {
        RECT r;
        GetWindowRect(about.handle(), &r);
        return r;
    }

    RECT control(int id) const
    {
        RECT r;
        GetWindowRect(GetDlgItem(about.handle(), id), &r);
        // GetWindowRect answers in screen coordinates. The rectangle is converted as two points
        // into the About window's client coordinates, so that controls can be compared with each
        // other.
        MapWindowPoints(HWND_DESKTOP, about.handle(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    int visibleAboutWindows() const
    {
        int count = 0;
        // Only a lambda without captures converts to the callback type Windows expects, so the
        // counter travels through the LPARAM argument.
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM found) {
                // A longer caption is cut to 15 characters, which still cannot equal "About".
                wchar_t caption[16];
                GetWindowTextW(window, caption, 16);
                *reinterpret_cast<int*>(found) += IsWindowVisible(window) && std::wstring(caption) == L"About";
                // Returning FALSE would end the enumeration at the first window.
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&count));
        return count;
    }

    void pump(int milliseconds = 50)
    {
        win32::pumpFor(f.form.clock(), { f.form.handle(), about.handle() }, milliseconds);
    }

    // The order of these two members matters: the About window is built with the main window's
    // handle, so the fixture must be constructed first, and it is destroyed last.
    MainWindowFixture f;
    TAboutBox about;
};

TEST_F(AboutWindow, ShowsNameVersionAndEmblemInAFixedDialog)
{
    // The window exists from construction on but stays hidden until it is asked for.
    EXPECT_FALSE(IsWindowVisible(about.handle()));
    f.trigger(N1);
    EXPECT_TRUE(IsWindowVisible(about.handle()));
    RECT client;
    GetClientRect(about.handle(), &client);
    const app::WindowDescription& described = app::aboutWindow();
    EXPECT_EQ(client.right, described.clientArea.width);
    EXPECT_EQ(client.bottom, described.clientArea.height);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(about.handle(), GWL_STYLE));
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    // Holds 63 characters and the terminator; a longer text would be cut and fail the comparison.
    wchar_t text[64];
    GetWindowTextW(about.handle(), text, 64);
    EXPECT_EQ(std::wstring(text), win32::toUtf16(described.caption));
    for (const int label : { ProductName, VersionLabel, Copyright, Comments }) {
        GetDlgItemTextW(about.handle(), label, text, 64);
        EXPECT_EQ(std::wstring(text), win32::toUtf16(win32::controlOf(described, label)->caption)) << label;
    }
    // The loop above proves that the labels match the description; these checks also tie two of
    // them to the credits.
    GetDlgItemTextW(about.handle(), Copyright, text, 64);
    EXPECT_EQ(std::wstring(text), win32::toUtf16(KESTRUM_COPYRIGHT));
    GetDlgItemTextW(about.handle(), Comments, text, 64);
    EXPECT_EQ(std::wstring(text), win32::toUtf16(KESTRUM_WRITTEN_BY));
    // Whether or not the notice wraps in the face that stands in here.
    EXPECT_LT(control(Copyright).bottom, control(Comments).top);
    EXPECT_LT(control(Comments).bottom, control(Panel1).bottom);
    // GetIconInfo creates new bitmaps for the colour and the mask, which the caller has to delete.
    ICONINFO icon {};
    ASSERT_TRUE(GetIconInfo(
        reinterpret_cast<HICON>(SendDlgItemMessageW(about.handle(), ProgramIcon, STM_GETICON, 0, 0)), &icon));
    BITMAP colour {};
    GetObjectW(icon.hbmColor, sizeof colour, &colour);
    const app::Rect& emblem = win32::controlOf(described, ProgramIcon)->rectangle;
    EXPECT_EQ(colour.bmWidth, emblem.width);
    EXPECT_EQ(colour.bmHeight, emblem.height);
    DeleteObject(icon.hbmColor);
    DeleteObject(icon.hbmMask);
    // Modeless: the main window stays usable.
    EXPECT_TRUE(IsWindowEnabled(f.form.handle()));
}

TEST_F(AboutWindow, TitleBarShowsTheProgramsIcon)
{
    // The first check is needed because two missing icons would both be 0 and compare equal.
    for (const auto& [size, icon] : { std::pair { ICON_SMALL, GCLP_HICONSM }, std::pair { ICON_BIG, GCLP_HICON } }) {
        const LRESULT shown = SendMessageW(about.handle(), WM_GETICON, size, 0);
        EXPECT_NE(shown, 0) << size;
        EXPECT_EQ(shown, static_cast<LRESULT>(GetClassLongPtrW(f.form.handle(), icon))) << size;
    }
}

TEST_F(AboutWindow, OpeningTwiceShowsOneWindowAndTheMainWindowKeepsPlaying)
{
    f.trigger(N2);
    f.trigger(Button1);
    f.trigger(N1);
    f.trigger(N1);
    EXPECT_EQ(visibleAboutWindows(), 1);
    // Messages are pumped for both windows until frame 3 shows, which proves that frames advance
    // while About is open.
    EXPECT_TRUE(pumpUntil(f.form.clock(), { f.form.handle(), about.handle() }, [&] { return f.shownFrame() == 3; }));
    f.trigger(Button2);
    EXPECT_EQ(f.shownFrame(), 0);
}

TEST_F(AboutWindow, IsCentredInTheWorkAreaFirstThenShownWhereItWasLeft)
{
    f.trigger(N1);
    RECT workArea;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    const RECT r = frame();
    // Halving whole pixels can shift a centre by one: a window 301 wide in a work area from 0 to
    // 1920 may span 809 to 1110, whose centre comes to 959, not 960.
    EXPECT_NEAR((r.left + r.right) / 2, (workArea.left + workArea.right) / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, (workArea.top + workArea.bottom) / 2, 1);

    // SWP_NOSIZE makes Windows ignore the zero width and height, so the window only moves.
    SetWindowPos(about.handle(), nullptr, r.left - 120, r.top + 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessageW(about.handle(), WM_CLOSE, 0, 0);
    pump();
    EXPECT_FALSE(IsWindowVisible(about.handle()));
    f.trigger(N1);
    EXPECT_EQ(frame().left, r.left - 120);
    EXPECT_EQ(frame().top, r.top + 70);
}

class Dismissal : public AboutWindow, public testing::WithParamInterface<std::string> { };

// OK, Enter and the close box only hide the window, which shows again the next time.
TEST_P(Dismissal, OnlyHidesTheWindow)
{
    f.trigger(N1);
    pump();
    if (GetParam() == "OKButton")
        SendMessageW(GetDlgItem(about.handle(), OKButton), BM_CLICK, 0, 0);
    else if (GetParam() == "Enter")
        // To the window itself rather than to the focus, which another program on the same display may hold.
        PostMessageW(about.handle(), WM_KEYDOWN, VK_RETURN, 0);
    else
        SendMessageW(about.handle(), WM_CLOSE, 0, 0);
    // The key press was posted, not sent, so it takes effect only once messages are pumped.
    pump();
    // A destroyed window would also fail to be visible; this check tells hiding from destroying.
    EXPECT_TRUE(IsWindow(about.handle()));
    EXPECT_FALSE(IsWindowVisible(about.handle()));
    EXPECT_TRUE(IsWindowVisible(f.form.handle()));
    f.trigger(N1);
    EXPECT_TRUE(IsWindowVisible(about.handle()));
}

// "CloseBox" matches neither named branch of the test and so reaches the last one, which sends
// WM_CLOSE.
INSTANTIATE_TEST_SUITE_P(AboutWindow, Dismissal, testing::Values("OKButton", "Enter", "CloseBox"));

TEST_F(AboutWindow, ClosingTheMainWindowEndsTheProgramWithAboutOpen)
{
    f.trigger(N2);
    f.trigger(Button3);
    f.trigger(N1);
    f.trigger(N11);
    EXPECT_FALSE(IsWindow(f.form.handle()));
    // Owned by the main window, it goes with it.
    EXPECT_FALSE(IsWindow(about.handle()));
    // PeekMessageW returns at once, so a missing quit message fails the test instead of hanging
    // it. PM_REMOVE takes the message off the thread's queue, where it could otherwise end a later
    // test's message loop.
    MSG quit;
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

} // namespace
