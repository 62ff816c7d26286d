// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/FramePath.h"

#include <gtest/gtest.h>

using playback::FramePath;

// Checks how a folder and an 8-bit frame number become a picture path. The number is written in
// plain decimal, so 5 gives 5.bmp, and the folder may be relative.
TEST(FramePath, IsPicturesFolderBesideExecutableWithDecimalNameWithoutLeadingZeros)
{
    const std::filesystem::path dir = "/opt/kestrum";
    const struct {
        std::uint8_t n;
        const char* name;
    } cases[]
        = { { 0, "0.bmp" }, { 1, "1.bmp" }, { 9, "9.bmp" }, { 35, "35.bmp" }, { 68, "68.bmp" }, { 255, "255.bmp" } };
    // A stream prints std::uint8_t as a character, hence the cast to int.
    for (const auto& c : cases)
        EXPECT_EQ(FramePath(dir, c.n), std::filesystem::path("/opt/kestrum/Pictures") / c.name) << int(c.n);
}

TEST(FramePath, UsesTheGivenFolderEvenWhenRelativeOrEndingInSeparator)
{
    EXPECT_EQ(FramePath("/opt/kestrum/", 5).lexically_normal(), std::filesystem::path("/opt/kestrum/Pictures/5.bmp"));
    EXPECT_EQ(FramePath("папка с пробелами", 12), std::filesystem::path("папка с пробелами/Pictures/12.bmp"));
}
