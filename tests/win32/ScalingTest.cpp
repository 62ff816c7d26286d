// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows and the error report at the DPI of the Wine they run in: tests/win32/dpi-prefix.sh runs them at
// 96, 120, 144 and 192 dpi and says which in EXPECTED_DPI.
#include "MainWindowFixture.h"
#include "support/Samples.h"
#include "win32/About.h"
#include "win32/Description.h"
#include "win32/Dpi.h"
#include "win32/Resources.h"
#include "win32/Utf16.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Without EXPECTED_DPI the tests expect the unscaled layout, so they can also be run without the
// script.
int expectedDpi()
{
    const char* dpi = std::getenv("EXPECTED_DPI");
    return dpi ? std::atoi(dpi) : win32::LayoutDpi;
}

// A length of the 96-dpi layout at dpi, to the nearest pixel.
LONG at(LONG pixels, int dpi)
{
    // Halves round away from zero: 3 pixels at 120 dpi are 3.75 and become 4, and 3 at 144 dpi are
    // 4.5 and become 5.
    return std::lround(pixels * dpi / 96.0);
}

// A layout rectangle (left, top, width, height) at dpi, as its edges: each edge rounded on its own, so that
// controls sharing an edge at 96 dpi share it at every DPI.
RECT edgesAt(const RECT& r, int dpi)
{
    // The right and bottom of r hold a width and a height. With left 10 and width 25 at 120 dpi
    // the edges are 13 and 44, and a neighbour starting at 35 also starts at 44. Scaling the width
    // by itself would give 31 only by chance of rounding.
    return { at(r.left, dpi), at(r.top, dpi), at(r.left + r.right, dpi), at(r.top + r.bottom, dpi) };
}

LONG fontHeightAt(int points, int dpi)
{
    // Worked from points directly, not from a rounded 96-dpi height: 8 points are -11 at 96 dpi
    // and -16 at 144.
    return -std::lround(points * dpi / 72.0);
}

// The rectangle is in layout form, with width and height in right and bottom. It must pass through
// edgesAt before it is compared with a window's.
struct Control {
    int id;
    RECT rectangle;
};

// No size is kept, because a label's width and height follow from its text.
struct Label {
    int id;
    POINT corner;
    int points;
};

// The description's controls at their rectangles, and the labels that fit their text, with their corners and
// fonts: the layout every DPI scales.
std::vector<Control> controlsOf(const app::WindowDescription& window)
{
    std::vector<Control> controls;
    for (const app::Control& c : window.controls)
        if (c.fit == app::Fit::Fixed)
            controls.push_back({ win32::resourceId(c.name),
                { c.rectangle.left, c.rectangle.top, c.rectangle.width, c.rectangle.height } });
    return controls;
}

std::vector<Label> labelsOf(const app::WindowDescription& window)
{
    std::vector<Label> labels;
    // A label without a font of its own takes the window's.
    for (const app::Control& c : window.controls)
        if (c.fit != app::Fit::Fixed)
            labels.push_back({ win32::resourceId(c.name), { c.rectangle.left, c.rectangle.top },
                c.font.value_or(window.font).points });
    return labels;
}

std::vector<int> buttonsOf(const app::WindowDescription& window)
{
    std::vector<int> buttons;
    for (const app::Control& c : window.controls)
        if (c.kind == app::ControlKind::Button)
            buttons.push_back(win32::resourceId(c.name));
    return buttons;
}

// These are filled before main runs, so the descriptions must be available that early. They hold
// 96-dpi values, and each check scales them itself.
const std::vector<Control> MainControls = controlsOf(app::mainWindow());
const std::vector<int> MainButtons = buttonsOf(app::mainWindow());
const std::vector<Label> MainLabels = labelsOf(app::mainWindow());
const std::vector<Control> AboutControls = controlsOf(app::aboutWindow());
const std::vector<Label> AboutLabels = labelsOf(app::aboutWindow());

RECT rectangleIn(HWND window, int id)
{
    RECT r;
    GetWindowRect(GetDlgItem(window, id), &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT clientOf(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    return r;
}

HFONT fontOf(HWND control)
{
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

LONG fontHeight(HWND control)
{
    LOGFONTW font {};
    GetObjectW(fontOf(control), sizeof font, &font);
    return font.lfHeight;
}

std::wstring textOf(HWND control)
{
    wchar_t text[256];
    return { text, static_cast<std::size_t>(GetWindowTextW(control, text, 256)) };
}

// The control's text measured in the control's own font: on one line, or wrapped at the control's width.
SIZE measured(HWND control, UINT format)
{
    const std::wstring text = textOf(control);
    const HDC dc = GetDC(control);
    const HGDIOBJ previous = SelectObject(dc, fontOf(control));
    // The bounds start at the control's client width, where DT_WORDBREAK wraps. DT_CALCRECT then
    // replaces them with the size of the text and draws nothing.
    RECT bounds = clientOf(control);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, format | DT_CALCRECT | DT_NOPREFIX);
    // The control's font is only borrowed, so the former one goes back before the device context
    // is released.
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return { bounds.right - bounds.left, bounds.bottom - bounds.top };
}

// A push button draws its caption inside its border and focus mark: 3 pixels each side at 96 dpi.
void expectCaptionFits(HWND button, int dpi)
{
    // A client area starts at 0, 0, so right and bottom are its size. At 144 dpi the margins are 5
    // and 3 pixels a side, so the text must be at least 10 narrower and 6 lower than the button.
    const SIZE text = measured(button, DT_SINGLELINE);
    const RECT r = clientOf(button);
    EXPECT_LE(text.cx + 2 * at(3, dpi), r.right) << "the caption of " << GetDlgCtrlID(button);
    EXPECT_LE(text.cy + 2 * at(2, dpi), r.bottom) << "the caption of " << GetDlgCtrlID(button);
}

void expectLabelShowsItsText(HWND label)
{
    // Wrapping cannot break a single word, so a word wider than the label still shows in the width
    // check.
    const SIZE text = measured(label, DT_WORDBREAK);
    const RECT r = clientOf(label);
    EXPECT_LE(text.cx, r.right) << "the text of " << GetDlgCtrlID(label);
    EXPECT_LE(text.cy, r.bottom) << "the text of " << GetDlgCtrlID(label);
}

class Scaling : public testing::Test {
protected:
    Scaling()
        : about(GetModuleHandleW(nullptr), f.form.handle())
    {
        f.frames.writeFrames(0, 68);
    }

    // A fatal failure here keeps the test body from running, so a wrongly set up prefix gives one
    // clear message instead of many wrong pixels.
    void SetUp() override { ASSERT_EQ(win32::dpiOf(f.form.handle()), dpi) << "the Wine prefix's LogPixels"; }

    // The parameter hides the function of the same name, so lengths are scaled with ::at.
    void expectMainWindowAt(int at) const
    {
        const app::Size client = app::mainWindow().clientArea;
        EXPECT_EQ(clientOf(f.form.handle()), (RECT { 0, 0, ::at(client.width, at), ::at(client.height, at) }))
            << at << " dpi";
        // The loops below would pass unseen over an empty list, so the numbers of controls and
        // labels are checked first.
        ASSERT_EQ(MainControls.size(), 7u);
        ASSERT_EQ(MainLabels.size(), 3u);
        for (const Control& c : MainControls)
            EXPECT_EQ(f.rectangle(c.id), edgesAt(c.rectangle, at)) << c.id << " at " << at << " dpi";
        for (const Label& l : MainLabels) {
            const RECT r = f.rectangle(l.id);
            EXPECT_EQ(r.left, ::at(l.corner.x, at)) << l.id << " at " << at << " dpi";
            EXPECT_EQ(r.top, ::at(l.corner.y, at)) << l.id << " at " << at << " dpi";
            EXPECT_EQ(fontHeight(f.control(l.id)), fontHeightAt(l.points, at)) << l.id << " at " << at << " dpi";
        }
        for (const int button : MainButtons)
            EXPECT_EQ(fontHeight(f.control(button)), fontHeightAt(app::mainWindow().font.points, at))
                << button << " at " << at << " dpi";
    }

    void expectAboutWindowAt(int at) const
    {
        const HWND window = about.handle();
        const app::WindowDescription& description = app::aboutWindow();
        EXPECT_EQ(clientOf(window),
            (RECT { 0, 0, ::at(description.clientArea.width, at), ::at(description.clientArea.height, at) }))
            << at << " dpi";
        ASSERT_EQ(AboutControls.size(), 3u);
        ASSERT_EQ(AboutLabels.size(), 4u);
        for (const Control& c : AboutControls)
            EXPECT_EQ(rectangleIn(window, c.id), edgesAt(c.rectangle, at)) << c.id << " at " << at << " dpi";
        // The authors' line keeps its gap at 96 dpi below a notice that wraps.
        const app::Rect& notice = win32::controlOf(description, Copyright)->rectangle;
        // The distance from the bottom of the notice to the top of Comments in the layout. A gap
        // of 10 would become 15 at 144 dpi, counted from where the notice really ends.
        const LONG gap = win32::controlOf(description, Comments)->rectangle.top - (notice.top + notice.height);
        const LONG belowNotice = rectangleIn(window, Copyright).bottom + ::at(gap, at);
        for (const Label& l : AboutLabels) {
            const RECT r = rectangleIn(window, l.id);
            const LONG top = ::at(l.corner.y, at);
            EXPECT_EQ(r.left, ::at(l.corner.x, at)) << l.id << " at " << at << " dpi";
            // Comments stands at its scaled place unless the notice has grown down past it. The
            // larger of the two positions is the expected one.
            EXPECT_EQ(r.top, l.id == Comments ? std::max(top, belowNotice) : top) << l.id << " at " << at << " dpi";
            EXPECT_EQ(fontHeight(GetDlgItem(window, l.id)), fontHeightAt(l.points, at)) << l.id;
        }
        // The emblem is an image of the icon's own at that size, not one scaled up from 32 pixels.
        ICONINFO icon {};
        ASSERT_TRUE(
            GetIconInfo(reinterpret_cast<HICON>(SendDlgItemMessageW(window, ProgramIcon, STM_GETICON, 0, 0)), &icon));
        BITMAP colour {};
        GetObjectW(icon.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, ::at(win32::controlOf(description, ProgramIcon)->rectangle.width, at));
        // GetIconInfo makes new bitmaps for the caller, who has to delete both. The icon itself
        // stays with the control.
        DeleteObject(icon.hbmColor);
        DeleteObject(icon.hbmMask);
    }

    // What the picture area paints, as 0xRRGGBB pixels from the top.
    std::vector<std::uint32_t> paintedPicture(int width, int height) const
    {
        BITMAPINFO info {};
        // A negative height puts the top row first. With 32 bits a pixel the rows need no padding,
        // so pixel (x, y) is at y * width + x.
        info.bmiHeader = { sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0 };
        void* bits = nullptr;
        const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ previous = SelectObject(dc, bitmap);
        // Asks the control to paint into this bitmap, so the result does not depend on what covers
        // the window on screen.
        SendMessageW(f.control(Image1), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        // GDI may hold drawing calls back in a batch. They must be finished before the bitmap's
        // memory is read directly.
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        std::vector<std::uint32_t> painted(pixels, pixels + width * height);
        // The top byte is not part of the colour in this format, so it is cleared before any
        // comparison.
        for (auto& p : painted)
            p &= 0xFFFFFF;
        // A bitmap cannot be deleted while it is selected. Deleting it also frees bits, which is
        // why the pixels were copied out first.
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
        return painted;
    }

    // The order matters: about takes the handle of f.form as it is built, so f must come before
    // it, and it is destroyed before f.
    const int dpi = expectedDpi();
    MainWindowFixture f;
    TAboutBox about;
};

TEST_F(Scaling, EveryRectangleAndFontIsTheLayoutsAtTheWindowsDpi)
{
    expectMainWindowAt(dpi);
    about.present();
    expectAboutWindowAt(dpi);
}

TEST_F(Scaling, NoCaptionIsClipped)
{
    for (const int button : MainButtons)
        expectCaptionFits(f.control(button), dpi);
    expectCaptionFits(GetDlgItem(about.handle(), OKButton), dpi);
    // The longest hint and the longest status.
    SendMessageW(f.control(Button4), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    for (const Label& l : MainLabels)
        expectLabelShowsItsText(f.control(l.id));
    for (const Label& l : AboutLabels)
        expectLabelShowsItsText(GetDlgItem(about.handle(), l.id));
    // Heading over status line over picture, and the hint line inside the window.
    EXPECT_LE(f.rectangle(Label1).bottom, f.rectangle(Label2).top);
    // These two hold for the edges at the current DPI, so rounding or a taller font must not push
    // one line into the next.
    EXPECT_LE(f.rectangle(Label2).bottom, f.rectangle(Image1).top);
    EXPECT_LE(f.rectangle(Label3).bottom, clientOf(f.form.handle()).bottom);
    EXPECT_LE(f.rectangle(Label3).right, clientOf(f.form.handle()).right);
}

TEST_F(Scaling, PictureIsCrispAtWholeFactorsAndSmoothOtherwise)
{
    // Checks of one pixel: repeating pixels keeps them black and white, blending makes greys.
    bmpwriter::Picture checks { 600, 400, {} };
    for (int y = 0; y < checks.height; ++y)
        for (int x = 0; x < checks.width; ++x)
            checks.pixels.push_back((x + y) % 2 ? 0xFF000000 : 0xFFFFFFFF);
    f.frames.writeFrame(0, checks);
    f.trigger(Button2);
    const RECT area = f.rectangle(Image1);
    ASSERT_EQ(area.right - area.left, at(600, dpi));
    ASSERT_EQ(area.bottom - area.top, at(400, dpi));

    const std::vector<std::uint32_t> painted = paintedPicture(area.right - area.left, area.bottom - area.top);
    // At 192 dpi the factor is 2, so painted pixel (5, 3) must be frame pixel (2, 1). At 120 or
    // 144 dpi no whole factor exists and the other branch applies.
    if (dpi % 96 == 0) {
        const int factor = dpi / 96;
        int wrong = 0;
        // Mismatches are counted and checked once: at 192 dpi there are 1200 * 800 = 960000
        // pixels, too many for a check and a message each.
        for (int y = 0; y < area.bottom - area.top; ++y)
            for (int x = 0; x < area.right - area.left; ++x)
                wrong += painted[static_cast<std::size_t>(y * (area.right - area.left) + x)]
                    != (checks.at(x / factor, y / factor) & 0xFFFFFF);
        EXPECT_EQ(wrong, 0) << "pixels that are not the frame's, each repeated " << factor << " times";
    } else {
        // The frame has two colours, so a third can come only from blending.
        EXPECT_GT(std::set<std::uint32_t>(painted.begin(), painted.end()).size(), 2u) << "no blended pixel";
    }
}

TEST_F(Scaling, ADpiChangeLaysBothWindowsOutAgainWhereWindowsSuggests)
{
    about.present();
    // Always a DPI other than the current one, so the message asks for a real change.
    const int other = dpi == 192 ? 120 : 192;
    for (const HWND window : { f.form.handle(), about.handle() }) {
        // Only the suggested corner is compared here. The size is checked through the client areas
        // below, which follow the layout and not this rectangle.
        RECT suggested { 40, 30, 640, 530 };
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&suggested));
        RECT frame;
        GetWindowRect(window, &frame);
        EXPECT_EQ(frame.left, 40);
        EXPECT_EQ(frame.top, 30);
    }
    expectMainWindowAt(other);
    expectAboutWindowAt(other);
    // Going back must give the first layout again exactly. Sizes scaled from already rounded
    // pixels could end up one off.
    for (const HWND window : { f.form.handle(), about.handle() }) {
        RECT suggested { 0, 0, 100, 100 };
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }
    expectMainWindowAt(dpi);
    expectAboutWindowAt(dpi);
}

// What a report showed, looked at from inside its own modal loop, which then closes it.
struct ReportSeen {
    int looks = 0;
    bool found = false;
    std::vector<HWND> texts, buttons;
    std::wstring message;
};
// Global because a timer callback is given no pointer of the caller's. The test clears it before
// setting the timer.
ReportSeen report;

// Called while the command that opened the report is still waiting for it to close. Until the
// dialog is up it returns and lets the timer call again.
void CALLBACK lookAtReport(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            wchar_t kind[16];
            GetClassNameW(window, kind, 16);
            // The report is taken to be a visible dialog with an owner, #32770 being the window
            // class of Windows dialogs. A hidden dialog is passed over.
            if (IsWindowVisible(window) && std::wstring(kind) == L"#32770" && GetWindow(window, GW_OWNER))
                *reinterpret_cast<HWND*>(found) = window;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&box));
    // The count goes up only while no dialog is found. At 100 ms a look, the fiftieth gives up
    // after about 5 seconds and leaves found false.
    if (!box && ++report.looks < 50)
        return;
    // Stopped before the checks, so the same report is not examined twice.
    KillTimer(nullptr, timer);
    if (!box)
        return;
    report.found = true;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[16];
        GetClassNameW(child, kind, 16);
        // Statics without text are left out, so texts holds just the ones that show words.
        if (std::wstring(kind) == L"Button")
            report.buttons.push_back(child);
        else if (std::wstring(kind) == L"Static" && !textOf(child).empty())
            report.texts.push_back(child);
    }
    for (const HWND button : report.buttons)
        expectCaptionFits(button, expectedDpi());
    for (const HWND text : report.texts) {
        expectLabelShowsItsText(text);
        report.message += textOf(text);
    }
    // The message in the system's message font for this DPI.
    NONCLIENTMETRICSW metrics {};
    // Windows tells the version of the structure by its size, so this must be set before the call.
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    for (const HWND text : report.texts)
        EXPECT_EQ(fontHeight(text), metrics.lfMessageFont.lfHeight);
    // Posted, so that this callback returns before the dialog handles OK and closes.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(Scaling, ErrorReportShowsItsWholeMessageAndOk)
{
    const std::filesystem::path missing = f.frames.executableDir() / "Pictures" / "0.bmp";
    // The fixture wrote this frame. Button2 shows frame 0, so without the file the command has to
    // report an error.
    std::filesystem::remove(missing);
    report = {};
    // Set before the command, because trigger does not return while the report is open.
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, lookAtReport);
    f.trigger(Button2);
    // Needed when no report opened and the callback has not stopped the timer itself. If it has,
    // this call finds nothing to stop.
    KillTimer(nullptr, timer);
    ASSERT_TRUE(report.found) << "no report opened";
    EXPECT_EQ(report.buttons.size(), 1u);
    EXPECT_EQ(report.texts.size(), 1u);
    EXPECT_EQ(
        report.message, win32::toUtf16("Не удаётся открыть файл " + samples::shown(missing) + ": нет такого файла."));
}

} // namespace
