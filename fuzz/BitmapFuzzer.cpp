// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorTexts.h"
#include "bitmap/BitmapReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Each input is read as a frame is. Whatever the bytes, the reader either gives a whole picture within its
// bounds or refuses them as a fault of the picture, which the user's words then name with the file, and a
// refusal leaves the picture before it untouched; anything else (a crash, a hang, a sanitizer report) is a
// finding. One reader serves every input, as one serves every tick, so its kept buffers are part of what is
// tried.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bitmap::BitmapReader reader;
    const bitmap::Image& image = reader.image();
    const std::uint32_t* pixelsBefore = image.pixels.data();
    const int widthBefore = image.width, heightBefore = image.height;
    try {
        reader.decode({ data, size }, "5.bmp");
        if (image.width <= 0 || image.height <= 0
            || image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
            std::abort();
    } catch (const bitmap::ReadError& error) {
        if (error.failure().stage != bitmap::Stage::Decoding || error.file() != "5.bmp")
            std::abort();
        if (!app::texts::describe(error).starts_with("Файл \"5.bmp\" — неверный рисунок: "))
            std::abort();
        if (image.pixels.data() != pixelsBefore || image.width != widthBefore || image.height != heightBefore)
            std::abort();
    }
    return 0;
}
