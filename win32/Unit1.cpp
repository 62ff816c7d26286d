// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Unit1.h"

#include "app/RunCommand.h"
#include "win32/Accelerators.h"
#include "win32/Controls.h"
#include "win32/Description.h"
#include "win32/Dpi.h"
#include "win32/ErrorReport.h"
#include "win32/Placement.h"
#include "win32/Resources.h"
#include "win32/Utf16.h"

#include <climits>
#include <commctrl.h>
#include <iterator>
#include <optional>
#include <stdexcept>

using app::Command;
using playback::Scenario;
using playback::Speed;

namespace {

// Runs the main window as a modeless dialog and connects it to the playback. The constructor
// creates the dialog, and initialise runs inside that call, on WM_INITDIALOG, storing the window
// handle that the other methods use to find controls. Later messages go from dialogProc to handle,
// and clicks on to command, which looks up what the id runs. The clock's ticks go to the playback,
// which is given the form itself; the form's setters change the picture, clock, labels and menu.
constexpr wchar_t WindowClass[] = L"TForm1";

void registerMainWindowClass(HINSTANCE instance)
{
    const auto icon = [instance](int size) {
        // Loaded at the system's large and small icon sizes, so that Windows need not stretch one
        // into the other.
        return static_cast<HICON>(LoadImageW(
            instance, MAKEINTRESOURCEW(KestrumIcon), IMAGE_ICON, GetSystemMetrics(size), GetSystemMetrics(size), 0));
    };
    WNDCLASSEXW windowClass {};
    // The dialog manager runs the window; the class gives it the program's name and icon.
    windowClass.lpfnWndProc = DefDlgProcW;
    // The dialog manager keeps its own data in these extra bytes, DWLP_USER among them, where
    // dialogProc stores the form.
    windowClass.cbWndExtra = DLGWINDOWEXTRA;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon(SM_CXICON);
    windowClass.hIconSm = icon(SM_CXSMICON);
    // A class brush given as a system colour is its index plus one, so that index 0 differs from
    // no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClass;
    win32::registerWindowClass(windowClass);
}

} // namespace

// Both window classes must be registered before the dialog is created, because the template names
// them.
TForm1::TForm1(HINSTANCE instance, const std::filesystem::path& executableDir)
    : instance_(instance)
    , Timer1([this] { Timer1Timer(); })
    , playback_(*this, executableDir)
{
    Timer1.setInterval(playback::intervalOf(playback::defaultSpeed()));
    registerMainWindowClass(instance);
    win32::PictureArea::registerClass(instance);
    // WindowClass is here the name of the dialog template as well. The last argument reaches
    // dialogProc as the lParam of WM_INITDIALOG.
    if (!CreateDialogParamW(instance, WindowClass, nullptr, dialogProc, reinterpret_cast<LPARAM>(this)))
        throw std::runtime_error("The main window cannot be created from the program's resources");
}

TForm1::~TForm1()
{
    // WM_CLOSE destroys the window without clearing window_, so the handle may be stale by now.
    if (IsWindow(window_))
        DestroyWindow(window_);
}

void TForm1::initialise(HWND window)
{
    // First, because layOut and the control lookups work through window_.
    window_ = window;
    win32::takeOverDpiChanges(window);
    picture_.attach(GetDlgItem(window, Image1));
    win32::assignAccelerators(GetMenu(window));
    for (const app::Control& control : app::mainWindow().controls) {
        const int id = win32::resourceId(control.name);
        // Only controls with a hint are watched for the mouse. The control's id serves as the
        // subclass id too, and comes back to buttonProc to pick the hint.
        if (!control.hint.empty())
            SetWindowSubclass(
                GetDlgItem(window, id), buttonProc, static_cast<UINT_PTR>(id), reinterpret_cast<DWORD_PTR>(this));
        if (control.kind == app::ControlKind::Button)
            win32::defaultFollowsFocus(GetDlgItem(window, id));
    }
    // Before layOut, whose setDpi sizes the picture area from the decoded picture.
    picture_.setStartPicture(instance_, StartPicture);
    layOut(win32::dpiOf(window));
    // Last, because centring needs the size that layOut gave the window.
    win32::placeOnScreen(window, win32::desktop());
}

// Runs at the start and again at each DPI change, from the description's 96 dpi values each time,
// so rounding does not build up.
void TForm1::layOut(int dpi)
{
    const app::WindowDescription& description = app::mainWindow();
    // Fonts come before place, which fits labels to their text, and the text's extent depends on
    // the font.
    fonts_.apply(window_, description, dpi);
    win32::place(window_, description, dpi);
    // After place, so that the size taken from the scaled picture is the one that stands.
    picture_.setDpi(dpi);
    win32::setClientSize(
        window_, win32::scaled(description.clientArea.width, dpi), win32::scaled(description.clientArea.height, dpi));
}

void TForm1::command(int id)
{
    // An id without a command is ignored.
    if (const std::optional<Command> command = win32::commandOf(app::mainWindow(), id))
        app::runCommand(*this, *command);
}

INT_PTR CALLBACK TForm1::dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        reinterpret_cast<TForm1*>(lParam)->initialise(window);
        return TRUE;
    }
    // Messages that arrive before WM_INITDIALOG find no form yet; they return FALSE and get the
    // dialog manager's default handling.
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, DWLP_USER));
    return form && form->handle(message, wParam, lParam);
}

// True means the message is dealt with; false leaves it to the dialog manager.
bool TForm1::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DPICHANGED:
        // Moved to a monitor of another density: where Windows suggests, laid out for that density.
        win32::moveTo(window_, *reinterpret_cast<const RECT*>(lParam));
        // The high word is the new vertical DPI, which for a window equals the horizontal one.
        layOut(HIWORD(wParam));
        return true;
    case WM_GETMINMAXINFO:
        // The layout fixes the window's size, which at a high DPI may be larger than the screen: no clipping.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMaxTrackSize = { SHRT_MAX, SHRT_MAX };
        return true;
    case WM_COMMAND:
        // BN_CLICKED is 0, which is also the high word of a menu choice, so one test admits both
        // and drops other notifications.
        if (HIWORD(wParam) == BN_CLICKED)
            command(LOWORD(wParam));
        return true;
    case WM_ENTERMENULOOP:
    case WM_ENTERSIZEMOVE:
        // While a menu is open or the window is dragged, Windows runs its own message loop, and
        // runMessageLoop does not get to service the clock's waitable.
        Timer1.enterModalLoop();
        return true;
    case WM_EXITMENULOOP:
    case WM_EXITSIZEMOVE:
        Timer1.leaveModalLoop();
        return true;
    case WM_CLOSE:
        // The main window's closing ends the program, whatever is playing and whatever else is open.
        Timer1.setEnabled(false);
        // A modeless dialog is ended by DestroyWindow, not EndDialog.
        DestroyWindow(window_);
        // The WM_QUIT this posts makes runMessageLoop return 0 as the exit code.
        PostQuitMessage(0);
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK TForm1::buttonProc(
    HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR form)
{
    auto* self = reinterpret_cast<TForm1*>(form);
    // Mouse moves keep coming while the pointer is over the button; comparing with hovered_ lets
    // only the first count as entering.
    if (message == WM_MOUSEMOVE && self->hovered_ != button) {
        // A request for WM_MOUSELEAVE is used up once it is delivered, so each entry makes a new
        // one.
        TRACKMOUSEEVENT leave { sizeof leave, TME_LEAVE, button, 0 };
        TrackMouseEvent(&leave);
        self->ButtonMouseEnter(button, static_cast<int>(id));
    } else if (message == WM_MOUSELEAVE && self->hovered_ == button) {
        // When the pointer has already entered another button, hovered_ names that one, and the
        // late leave of this one does not clear the new hint.
        self->ButtonMouseLeave();
    } else if (message == WM_NCDESTROY) {
        // The subclass has to come off before the window is gone; the message still goes on down
        // the chain below.
        RemoveWindowSubclass(button, buttonProc, id);
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

void TForm1::ButtonMouseEnter(HWND button, int id)
{
    hovered_ = button;
    wchar_t hint[256];
    // The hint is the string resource with the button's own id; text beyond 255 characters is cut.
    LoadStringW(instance_, static_cast<UINT>(id), hint, static_cast<int>(std::size(hint)));
    win32::setLabelText(GetDlgItem(window_, Label3), hint);
}

void TForm1::ButtonMouseLeave()
{
    hovered_ = nullptr;
    win32::setLabelText(GetDlgItem(window_, Label3), L"");
}

void TForm1::Button1Click()
{
    // Like the other handlers through guarded, this turns an exception into an error report, so it
    // does not unwind into Windows.
    win32::guarded([this] { playback_.start(Scenario::Normal); });
}

void TForm1::Button2Click()
{
    win32::guarded([this] { playback_.stopCommand(); });
}

void TForm1::Button3Click()
{
    win32::guarded([this] { playback_.start(Scenario::CoverEjection); });
}

void TForm1::Button4Click()
{
    win32::guarded([this] { playback_.start(Scenario::RotorExit); });
}

void TForm1::Button5Click()
{
    win32::guarded([this] { playback_.start(Scenario::ShowAll); });
}

void TForm1::Button6Click()
{
    win32::guarded([this] { playback_.pauseResume(); });
}

void TForm1::Timer1Timer()
{
    // A message box's modal loop goes on dispatching timer messages: a tick while a report is open would
    // open a second one for a frame that stays missing.
    if (win32::reportOpen())
        return;
    win32::guarded([this] { playback_.tick(); });
}

void TForm1::N1Click()
{
    // Without a callback set, the menu item does nothing.
    if (aboutRequested)
        aboutRequested();
}

void TForm1::N2Click()
{
    win32::guarded([this] { playback_.setSpeed(Speed::High); });
}

void TForm1::N3Click()
{
    win32::guarded([this] { playback_.setSpeed(Speed::Medium); });
}

void TForm1::N4Click()
{
    win32::guarded([this] { playback_.setSpeed(Speed::Low); });
}

void TForm1::N11Click()
{
    // Takes the same path as the window's close button, and returns only after the window is
    // destroyed.
    SendMessageW(window_, WM_CLOSE, 0, 0);
}

void TForm1::showPicture(const std::filesystem::path& file)
{
    // A file that cannot be read throws from here to the caller, with the earlier picture still
    // shown.
    picture_.load(file);
}

bool TForm1::clockEnabled() const
{
    return Timer1.enabled();
}

void TForm1::setClockEnabled(bool on)
{
    Timer1.setEnabled(on);
}

int TForm1::clockInterval() const
{
    return Timer1.interval();
}

void TForm1::setClockInterval(int milliseconds)
{
    Timer1.setInterval(milliseconds);
}

void TForm1::setPauseButtonEnabled(bool enabled)
{
    EnableWindow(GetDlgItem(window_, Button6), enabled);
}

void TForm1::setPauseMenuItemEnabled(bool enabled)
{
    // MF_BYCOMMAND finds the item by id in the submenus too.
    EnableMenuItem(GetMenu(window_), N13, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void TForm1::setStatusText(std::string_view text)
{
    // The converted string is a temporary that lives until the call returns.
    win32::setLabelText(GetDlgItem(window_, Label2), win32::toUtf16(text).c_str());
}

void TForm1::setHeadingVisible(bool visible)
{
    // SW_SHOWNA shows the label without activating it.
    ShowWindow(GetDlgItem(window_, Label1), visible ? SW_SHOWNA : SW_HIDE);
}

void TForm1::setSpeedChecked(Speed checked)
{
    const HMENU menu = GetMenu(window_);
    // Visits every item that stands for a speed, checking the match and clearing the rest; items
    // with no command or no speed keep their state.
    for (const app::Menu& submenu : app::mainWindow().menus)
        for (const app::MenuItem& item : submenu.items)
            if (const std::optional<Speed> speed = item.command ? playback::speedOf(*item.command) : std::nullopt)
                CheckMenuItem(menu, static_cast<UINT>(win32::resourceId(item.name)),
                    MF_BYCOMMAND | (*speed == checked ? MF_CHECKED : MF_UNCHECKED));
}
