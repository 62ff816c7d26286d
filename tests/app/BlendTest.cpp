// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Blend.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Blend {
    std::string name;
    std::uint32_t pixel;
    std::uint32_t shown;
};

std::ostream& operator<<(std::ostream& out, const Blend& row)
{
    return out << row.name;
}

class PictureWithAlpha : public testing::TestWithParam<Blend> { };

// Drawn over the window's colour, as the Qt program draws it: each channel weighted by alpha, rounded.
TEST_P(PictureWithAlpha, IsBlendedOverTheWindowsColour)
{
    constexpr std::uint32_t buttonFace = 0xF0E0D0;
    std::vector<std::uint32_t> shown;
    app::blendOver(std::vector<std::uint32_t> { GetParam().pixel }, buttonFace, shown);
    EXPECT_EQ(shown, std::vector<std::uint32_t> { GetParam().shown });
}

INSTANTIATE_TEST_SUITE_P(Blend, PictureWithAlpha,
    testing::Values(Blend { "Opaque", 0xFF102030, 0xFF102030 }, Blend { "Transparent", 0x00102030, 0xFFF0E0D0 },
        // Red: (0x10 × 128 + 0xF0 × 127) / 255 = 127.56, rounded to 0x80; green and blue come to 0x80 too.
        Blend { "Half", 0x80102030, 0xFF808080 }, Blend { "Faint", 0x01FFFFFF, 0xFFF0E0D0 }),
    [](const auto& row) { return row.param.name; });

} // namespace
