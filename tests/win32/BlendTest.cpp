// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"
#include "Samples.h"
#include "win32/PictureArea.h"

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
    win32::blendOver(std::vector<std::uint32_t> { GetParam().pixel }, buttonFace, shown);
    EXPECT_EQ(shown, std::vector<std::uint32_t> { GetParam().shown });
}

INSTANTIATE_TEST_SUITE_P(PictureArea, PictureWithAlpha,
    testing::Values(Blend { "Opaque", 0xFF102030, 0xFF102030 }, Blend { "Transparent", 0x00102030, 0xFFF0E0D0 },
        // Red: (0x10 × 128 + 0xF0 × 127) / 255 = 127.56, rounded to 0x80; green and blue come to 0x80 too.
        Blend { "Half", 0x80102030, 0xFF808080 }, Blend { "Faint", 0x01FFFFFF, 0xFFF0E0D0 }),
    [](const auto& row) { return row.param.name; });

// Whether a picture is blended is the reader's to say: a 16-bit picture with an alpha mask is.
TEST(PictureArea, BlendsAPictureWithAlphaOverTheButtonFace)
{
    MainWindowFixture f;
    f.frames.writeBytes(1, samples::transparentThenOpaque());
    f.form.Button1Click(); // the still before the run: frame 1
    ASSERT_EQ(f.form.picture().picture().width, 2);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const std::uint32_t shownFace = 0xFF000000 | GetRValue(face) << 16 | GetGValue(face) << 8 | GetBValue(face);
    const std::span<const std::uint32_t> shown = f.form.picture().shownPixels();
    EXPECT_EQ(
        std::vector<std::uint32_t>(shown.begin(), shown.end()), (std::vector<std::uint32_t> { shownFace, 0xFF00FF00 }));
}

// Any other picture is painted straight from the reader's pixels, as they are.
TEST(PictureArea, ShowsAnOpaquePictureFromTheReadersOwnPixels)
{
    MainWindowFixture f;
    f.frames.writeFrame(0);
    f.form.Button2Click(); // Stop: frame 0
    EXPECT_EQ(f.form.picture().shownPixels().data(), f.form.picture().picture().pixels.data());
    EXPECT_EQ(f.form.picture().shownPixels()[0], FrameFolder::frameColour(0));
}

} // namespace
