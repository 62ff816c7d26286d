// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Unit1.h"

#include "app/Blend.h"
#include "app/ErrorTexts.h"
#include "app/HandlerFailure.h"
#include "app/ReadFrame.h"
#include "app/TextRules.h"
#include "web/Page.h"

#include <stdexcept>
#include <system_error>

using playback::Scenario;
using playback::Speed;

namespace {

// The window's face, which shows through a picture's transparent pixels, as on the desktop.
constexpr std::uint32_t Face = 0xF0F0F0;

// 0xAARRGGBB words to the canvas's byte order R, G, B, A, which a little-endian word holds as 0xAABBGGRR.
void toCanvasOrder(std::vector<std::uint32_t>& pixels)
{
    // Swaps red and blue, leaves green in place and forces alpha to opaque, whatever the source
    // held: 0x00112233 becomes 0xFF332211, in memory the bytes 11 22 33 FF.
    for (std::uint32_t& pixel : pixels)
        pixel = 0xFF000000u | ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

} // namespace

// playback_ receives this form as its window, so it is declared after Timer1, reader_ and the
// other members its calls may reach: members are built in the order of declaration.
TForm1::TForm1(const std::filesystem::path& pageDir, const std::filesystem::path& pageFile)
    : title_(app::applicationTitle(pageFile))
    , playback_(*this, pageDir)
{
    Timer1.setInterval(playback::intervalOf(playback::defaultSpeed()));
}

// app::failureOf runs the handler and hands back a message if it failed, which is reported under
// the window's title. Anything that can throw has to happen inside the handler.
template <class Handler> void TForm1::guarded(Handler&& handler)
{
    if (const auto message = app::failureOf(std::forward<Handler>(handler)))
        web::page::report(title_, app::withFullStop(*message));
}

// Guards itself because kestrum_start calls it directly. It reads the file without the unreadable_
// check of showPicture, since this picture is never fetched.
void TForm1::showStartPicture(const std::filesystem::path& file)
{
    guarded([&] {
        app::readFrame(reader_, file);
        draw();
    });
}

void TForm1::Button1Click()
{
    guarded([this] { playback_.start(Scenario::Normal); });
}

void TForm1::Button2Click()
{
    guarded([this] { playback_.stopCommand(); });
}

void TForm1::Button3Click()
{
    guarded([this] { playback_.start(Scenario::CoverEjection); });
}

void TForm1::Button4Click()
{
    guarded([this] { playback_.start(Scenario::RotorExit); });
}

void TForm1::Button5Click()
{
    guarded([this] { playback_.start(Scenario::ShowAll); });
}

void TForm1::Button6Click()
{
    guarded([this] { playback_.pauseResume(); });
}

void TForm1::Timer1Timer()
{
    // The page runs no tick while the one before it, or the report it opened, is still in progress.
    guarded([this] { playback_.tick(); });
}

void TForm1::N1Click()
{
    web::page::showAbout();
}

void TForm1::N2Click()
{
    guarded([this] { playback_.setSpeed(Speed::High); });
}

void TForm1::N3Click()
{
    guarded([this] { playback_.setSpeed(Speed::Medium); });
}

void TForm1::N4Click()
{
    guarded([this] { playback_.setSpeed(Speed::Low); });
}

void TForm1::N11Click()
{
    // The page may stay open when the browser refuses to close it, so the clock is stopped first;
    // otherwise it would go on ticking.
    Timer1.setEnabled(false);
    web::page::exit();
}

// Runs inside a guarded handler, which reports what is thrown here. unreadable_ holds at most one
// path, set or cleared by each call of fetched(), and matches only if the path is spelled as
// playback gave it out. The check comes before the read, which would otherwise describe the file
// as absent rather than unreadable.
void TForm1::showPicture(const std::filesystem::path& file)
{
    if (unreadable_ == file)
        throw std::runtime_error(app::texts::describe(file,
            bitmap::Failure {
                .stage = bitmap::Stage::Reading,
                .fault = bitmap::Fault::System,
                .system = std::make_error_code(std::errc::io_error),
            }));
    // Reading comes first: if it throws, canvas_ and the picture on the page stay as they were.
    app::readFrame(reader_, file);
    draw();
}

void TForm1::draw()
{
    const bitmap::Image& image = reader_.image();
    // Both branches fill canvas_ rather than touch the reader's image, because toCanvasOrder
    // rewrites its words in place. canvas_ is a member so that its memory can serve the next
    // frame.
    if (image.hasAlpha)
        app::blendOver(image.pixels, Face, canvas_);
    else
        canvas_ = image.pixels;
    toCanvasOrder(canvas_);
    web::page::drawPicture(canvas_.data(), image.width, image.height);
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
    web::page::setEnabled("Button6", enabled);
}

void TForm1::setPauseMenuItemEnabled(bool enabled)
{
    web::page::setEnabled("N13", enabled);
}

void TForm1::setStatusText(std::string_view text)
{
    web::page::setText("Label2", text);
}

void TForm1::setHeadingVisible(bool visible)
{
    web::page::setVisible("Label1", visible);
}

void TForm1::setSpeedChecked(Speed checked)
{
    // Visits the items of every menu and skips those whose command is no speed. Each speed item is
    // set either way, so checking Medium also clears High and Low.
    for (const app::Menu& menu : app::mainWindow().menus)
        for (const app::MenuItem& item : menu.items)
            if (const std::optional<Speed> speed = item.command ? playback::speedOf(*item.command) : std::nullopt)
                web::page::setChecked(item.name, *speed == checked);
}
