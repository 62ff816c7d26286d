// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Blend.h"

namespace app {

namespace {

// Mixes each colour channel by the pixel's alpha in integers, adding 127 so the division rounds to
// nearest: 255 over 0 at alpha 128 gives (32640 + 127) / 255 = 128.
std::uint32_t blendChannel(std::uint32_t over, std::uint32_t under, std::uint32_t alpha)
{
    return (over * alpha + under * (255 - alpha) + 127) / 255;
}

} // namespace

void blendOver(std::span<const std::uint32_t> pixels, std::uint32_t background, std::vector<std::uint32_t>& out)
{
    out.resize(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t p = pixels[i];
        const std::uint32_t alpha = p >> 24;
        // Alpha starts full, and a channel never exceeds 255, so it cannot spill into its
        // neighbour.
        std::uint32_t blended = 0xFF000000;
        for (int shift : { 16, 8, 0 })
            blended |= blendChannel((p >> shift) & 0xFF, (background >> shift) & 0xFF, alpha) << shift;
        out[i] = blended;
    }
}

} // namespace app
