// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/PictureArea.h"

#include "MainWindowFixture.h"
#include "support/Samples.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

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
