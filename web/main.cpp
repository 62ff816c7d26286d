// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script calls. It builds the page from the description, then runs every step (a command, a
// tick) one at a time: first it fetches the file the step will read, then it runs the step here.
#include "app/RunCommand.h"
#include "web/Description.h"
#include "web/Unit1.h"

#include <emscripten.h>
#include <memory>
#include <optional>
#include <string>

namespace {

std::unique_ptr<TForm1> form;
// Holds the last text handed to the page until the next.
std::string answer;

const char* answered(std::string text)
{
    answer = std::move(text);
    return answer.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kestrum_describe_windows()
{
    return answered(web::describeWindows());
}

// pageDir: the page's folder as the program's file system holds it; pageFile: the page's file name.
EMSCRIPTEN_KEEPALIVE void kestrum_start(const char* pageDir, const char* pageFile)
{
    form = std::make_unique<TForm1>(pageDir, pageFile);
    // Built into the program's file system where the build put it.
    form->showStartPicture(KESTRUM_START_PICTURE);
}

// The file the command will read, or "" for one that reads none.
EMSCRIPTEN_KEEPALIVE const char* kestrum_picture_read_by(int command)
{
    const std::optional<std::filesystem::path> file
        = form->playback().pictureReadBy(static_cast<app::Command>(command));
    return answered(file ? file->string() : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* kestrum_picture_read_by_tick()
{
    return answered(form->playback().pictureReadByTick().string());
}

EMSCRIPTEN_KEEPALIVE void kestrum_fetched(const char* file, int readable)
{
    form->fetched(file, readable != 0);
}

EMSCRIPTEN_KEEPALIVE void kestrum_run(int command)
{
    app::runCommand(*form, static_cast<app::Command>(command));
}

EMSCRIPTEN_KEEPALIVE int kestrum_clock_wake()
{
    return form->clockWake() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void kestrum_tick()
{
    form->Timer1Timer();
}

} // extern "C"
