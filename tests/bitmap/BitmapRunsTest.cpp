// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap/BitmapReader.h"
#include "support/BmpWriter.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Palette entries 0–3; B marks a pixel the stream leaves out, which shows black.
constexpr std::uint32_t P0 = 0xFF101010, P1 = 0xFF0000FF, P2 = 0xFF00FF00, P3 = 0xFFFF0000, B = 0xFF000000;

struct RunCase {
    std::string name;
    std::uint32_t compression;
    int width;
    int height;
    std::vector<std::uint8_t> stream;
    std::vector<std::uint32_t> shown; // rows from the top
};

std::ostream& operator<<(std::ostream& out, const RunCase& c)
{
    return out << c.name;
}

class RunLengthStream : public testing::TestWithParam<RunCase> { };

TEST_P(RunLengthStream, DrawsWhatTheStreamSays)
{
    const RunCase& c = GetParam();
    const bmpwriter::Format format
        = bmpwriter::indexed(c.compression == bmpwriter::Rle8 ? 8 : 4, { P0, P1, P2, P3 }, c.compression);
    bitmap::BitmapReader reader;
    const bitmap::Image& image = reader.decode(bmpwriter::assemble(format, c.width, c.height, c.stream), "runs.bmp");
    EXPECT_EQ(image.pixels, c.shown);
}

INSTANTIATE_TEST_SUITE_P(BitmapReader, RunLengthStream,
    testing::Values(RunCase { "Rle8EncodedRunsAndEndsOfLine", bmpwriter::Rle8, 4, 2,
                        { 4, 1, 0, 0, 2, 2, 2, 3, 0, 0, 0, 1 }, { P2, P2, P3, P3, P1, P1, P1, P1 } },
        RunCase { "Rle8AbsoluteRunPaddedToAWord", bmpwriter::Rle8, 4, 2, { 0, 3, 1, 2, 3, 0, 1, 0, 0, 0, 4, 2, 0, 1 },
            { P2, P2, P2, P2, P1, P2, P3, P0 } },
        RunCase { "Rle8DeltaMovesRightAndUpLeavingBlack", bmpwriter::Rle8, 4, 2, { 1, 1, 0, 2, 2, 1, 1, 3, 0, 1 },
            { B, B, B, P3, P1, B, B, B } },
        // An encoder may close the last row with the end of the bitmap instead of an end of line.
        RunCase { "Rle8LastRowClosedByEndOfBitmap", bmpwriter::Rle8, 4, 2, { 4, 1, 0, 0, 4, 2, 0, 1 },
            { P2, P2, P2, P2, P1, P1, P1, P1 } },
        RunCase { "Rle8LastRowClosedByEndOfLineAlone", bmpwriter::Rle8, 4, 2, { 4, 1, 0, 0, 4, 2, 0, 0 },
            { P2, P2, P2, P2, P1, P1, P1, P1 } },
        // Some writers encode the padding of each row too; it is not drawn.
        RunCase { "Rle8RunIntoTheRowsPaddingIsNotDrawn", bmpwriter::Rle8, 3, 2, { 4, 1, 0, 0, 0, 4, 2, 3, 2, 3, 0, 1 },
            { P2, P3, P2, P1, P1, P1 } },
        RunCase { "Rle4RunIntoTheRowsPaddingIsNotDrawn", bmpwriter::Rle4, 7, 1, { 8, 0x12, 0, 1 },
            { P1, P2, P1, P2, P1, P2, P1 } },
        // Moving to just past the last row ends the picture as the end of the bitmap would.
        RunCase { "Rle8DeltaJustPastTheLastRowLeavesTheRestBlack", bmpwriter::Rle8, 4, 2, { 2, 1, 0, 2, 1, 2 },
            { B, B, B, B, P1, P1, B, B } },
        RunCase { "Rle8EndOfBitmapEarlyLeavesTheRestBlack", bmpwriter::Rle8, 4, 2, { 2, 1, 0, 1 },
            { B, B, B, B, P1, P1, B, B } },
        RunCase { "Rle4EncodedRunAlternatesItsTwoColours", bmpwriter::Rle4, 4, 2, { 4, 0x12, 0, 0, 3, 0x30, 0, 1 },
            { P3, P0, P3, B, P1, P2, P1, P2 } },
        RunCase { "Rle4AbsoluteRunOfOddLength", bmpwriter::Rle4, 5, 2,
            { 0, 3, 0x12, 0x30, 2, 0x00, 0, 0, 0, 5, 0x32, 0x10, 0x20, 0, 0, 1 },
            { P3, P2, P1, P0, P2, P1, P2, P3, P0, P0 } }),
    [](const testing::TestParamInfo<RunCase>& param) { return param.param.name; });

} // namespace
