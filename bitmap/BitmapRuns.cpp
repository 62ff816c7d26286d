// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap/BitmapPixels.h"

#include <algorithm>

namespace bitmap {

namespace {

// Walks a run-length stream from the bottom row up, calling paint(x, row, index) for each pixel it draws.
// Throws Defect where the stream ends too soon or would draw outside the image. A row may run on into its
// padding, as far as an uncompressed row of the same picture would reach (some writers encode the padding
// too); what lies there is not drawn.
template <class Paint> void walkRuns(const Layout& layout, std::span<const std::uint8_t> data, Paint paint)
{
    const bool nibbles = layout.encoding == Encoding::Rle4;
    const auto rowLength = static_cast<std::int64_t>(layout.rowBytes * (nibbles ? 2 : 1));
    const auto draw = [&](std::int64_t x, std::int64_t row, std::uint8_t index) {
        if (x < layout.width)
            paint(x, row, index);
    };
    const auto index = [&](std::uint8_t byte, unsigned i) -> std::uint8_t {
        return nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 0xF) : byte;
    };
    std::size_t at = 0;
    std::int64_t x = 0, row = 0;
    const auto need = [&](std::size_t bytes) {
        if (data.size() - at < bytes)
            refuse(Fault::RunsCutShort);
    };
    const auto room = [&](std::int64_t right, std::int64_t up) {
        if (x + right > rowLength || row + up > layout.height)
            refuse(Fault::RunsOutsideImage);
    };

    while (row < layout.height) {
        need(2);
        const std::uint8_t count = data[at], code = data[at + 1];
        at += 2;
        if (count > 0) {
            room(count, 0);
            for (unsigned i = 0; i < count; ++i)
                draw(x + i, row, index(code, i));
            x += count;
        } else if (code == 0) { // end of line
            x = 0;
            ++row;
        } else if (code == 1) { // end of bitmap: what is not drawn stays black
            return;
        } else if (code == 2) { // delta: right and up
            need(2);
            room(data[at], data[at + 1]);
            x += data[at];
            row += data[at + 1];
            at += 2;
        } else { // absolute run of `code` pixels, padded to a whole word
            const std::size_t bytes = nibbles ? (code + 1u) / 2 : code;
            need(bytes);
            room(code, 0);
            for (unsigned i = 0; i < code; ++i)
                draw(x + i, row, index(data[at + (nibbles ? i / 2 : i)], i));
            x += code;
            at = std::min(data.size(), at + (bytes + 1) / 2 * 2);
        }
    }
}

} // namespace

void checkRuns(const Layout& layout, std::span<const std::uint8_t> data)
{
    walkRuns(layout, data, [](std::int64_t, std::int64_t, std::uint8_t) {});
}

void paintRuns(const Layout& layout, std::span<const std::uint8_t> data, Image& image)
{
    image.hasAlpha = false;
    std::fill(image.pixels.begin(), image.pixels.end(), OpaqueBlack);
    const auto width = static_cast<std::size_t>(layout.width);
    walkRuns(layout, data, [&](std::int64_t x, std::int64_t row, std::uint8_t index) {
        const auto y = static_cast<std::size_t>(layout.height - 1 - row);
        image.pixels[y * width + static_cast<std::size_t>(x)] = layout.palette[index];
    });
}

} // namespace bitmap
