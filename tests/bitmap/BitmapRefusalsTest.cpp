// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap/BitmapReader.h"
#include "bitmap/ReadError.h"
#include "support/BmpWriter.h"
#include "support/Failures.h"
#include "support/Samples.h"
#include "support/TempFolder.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using Bytes = std::vector<std::uint8_t>;
using bitmap::Compression;
using bitmap::Failure;
using bitmap::Fault;
using bitmap::Stage;
using namespace failures;

namespace {

// The valid picture that the header cases spoil one or two fields of, and also the picture read
// before each refusal.
Bytes good24()
{
    return bmpwriter::encode(samples::pattern(7, 5, samples::sixteenColours()), {});
}

// The stream is stored as given, so a case can end it anywhere. The palette has one colour, hence
// the runs of index 0.
Bytes rle8(int width, int height, Bytes stream)
{
    return bmpwriter::assemble(bmpwriter::indexed(8, { 0xFF0000FF }, bmpwriter::Rle8), width, height, stream);
}

// Overwrites a little-endian header field in a copy, moving nothing. Offsets are those of the BMP
// headers: 10 pixel offset, 14 header size, 18 width, 22 height, 26 planes, 28 bit count, 30
// compression. Planes and bit count are two bytes wide and need size 2.
Bytes changed(Bytes bytes, std::size_t at, std::uint32_t value, int size = 4)
{
    if (size == 2)
        bmpwriter::putU16(bytes, at, value);
    else
        bmpwriter::putU32(bytes, at, value);
    return bytes;
}

// The bit count is written as two bytes because four at offset 28 would also wipe the compression
// at 30. Both fields matter together: code 4 is expected to be named Jpeg at 0 bits but Rle24 at
// 24 bits.
Bytes withCompression(std::uint32_t compression, unsigned bits)
{
    return changed(changed(good24(), 30, compression), 28, bits, 2);
}

// Keeps the first bytes; a size beyond the end would append zeros instead of cutting.
Bytes cut(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

struct Refusal {
    std::string name;
    // A function, so the bytes are built when the test runs and not while the tests are being
    // registered.
    std::function<Bytes()> bytes;
    // Compared whole, numbers included. MinimumHeight expects 2147483648, one more than a signed
    // 32-bit integer can hold.
    Failure failure;
};

std::ostream& operator<<(std::ostream& out, const Refusal& c)
{
    return out << c.name;
}

class RefusedBitmap : public testing::TestWithParam<Refusal> { };

// Each refusal names the file and its exact fault with its numbers, and leaves the picture read before as it was.
TEST_P(RefusedBitmap, NamesTheFileAndTheFault)
{
    const Refusal& c = GetParam();
    TempFolder folder;
    const auto before = folder.write("4.bmp", good24());
    const auto file = folder.write("5.bmp", c.bytes());
    bitmap::BitmapReader reader;
    // A copy, because the reader may reuse its own buffer; a reference would compare that buffer
    // with itself below.
    const std::vector<std::uint32_t> picture = reader.read(before).pixels;
    try {
        reader.read(file);
        // Reached only if nothing was thrown; it also leaves the test, so the checks below run
        // only after a refusal.
        FAIL() << "read without an error";
    } catch (const bitmap::ReadError& error) {
        EXPECT_EQ(error.failure(), c.failure);
        EXPECT_EQ(error.file(), file);
        EXPECT_NE(std::string(error.what()).find(samples::shown(file)), std::string::npos) << error.what();
    }
    EXPECT_EQ(reader.image().pixels, picture);
    EXPECT_EQ(reader.image().width, 7);
}

// The names pass through testName because GoogleTest does not accept the space in "Png inside".
// The size bound is tried on both sides: 16384 × 4096 pixels of four bytes are exactly 256 MiB,
// and one row more is too large.
INSTANTIATE_TEST_SUITE_P(BitmapReader, RefusedBitmap,
    testing::Values(Refusal { "Empty", [] { return Bytes {}; }, decoding(Fault::EmptyFile) },
        Refusal { "Png",
            [] {
                // Only 12 bytes, less than a bitmap's file header, yet the wrong signature must be
                // reported and not the short length.
                return Bytes { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13 };
            },
            decoding(Fault::NotBmp) },
        Refusal { "OneByte", [] { return Bytes { 'B' }; }, decoding(Fault::NotBmp) },
        Refusal { "StartsWithBA", [] { return changed(good24(), 0, 'B' | 'A' << 8, 2); }, decoding(Fault::NotBmp) },
        Refusal { "CutInTheFileHeader", [] { return cut(good24(), 10); }, decoding(Fault::HeaderCutShort) },
        Refusal { "CutInTheInfoHeader", [] { return cut(good24(), 30); }, decoding(Fault::HeaderCutShort) },
        Refusal { "CutInTheMasks",
            [] {
                // The masks start at byte 54, four bytes each, so 60 bytes keep the first and half
                // of the second.
                return cut(bmpwriter::encode(samples::pattern(2, 2, { 0xFF000000 }),
                               bmpwriter::masked(16, { 0xF800, 0x07E0, 0x001F, 0 })),
                    60);
            },
            decoding(Fault::HeaderCutShort) },
        Refusal { "UnknownHeader", [] { return changed(good24(), 14, 64); },
            { .fault = Fault::UnknownHeader, .headerSize = 64 } },
        Refusal { "PixelsCutShort", [] { return cut(good24(), good24().size() - 4); }, decoding(Fault::DataCutShort) },
        Refusal { "NoPixelsAtAll", [] { return cut(good24(), 54); }, decoding(Fault::DataCutShort) },
        Refusal {
            "PixelOffsetBeyondTheEnd", [] { return changed(good24(), 10, 1000); }, decoding(Fault::DataCutShort) },
        Refusal {
            "PixelsInsideTheHeader", [] { return changed(good24(), 10, 40); }, decoding(Fault::DataInsideHeader) },
        Refusal { "RunsEndBeforeTheLastRow",
            [] {
                // The pair 4, 0 fills the first row and 0, 0 ends it; nothing is left for the
                // second.
                return rle8(4, 2, { 4, 0, 0, 0 });
            },
            decoding(Fault::RunsCutShort) },
        Refusal { "RunsEndInsideAPair",
            [] {
                // The last 4 is a run length without its colour index.
                return rle8(4, 2, { 4, 0, 0, 0, 4 });
            },
            decoding(Fault::RunsCutShort) },
        Refusal { "RunsEndInsideAnAbsoluteRun",
            [] {
                // 0, 4 announces four literal indices, but two follow.
                return rle8(4, 2, { 0, 4, 0, 0 });
            },
            decoding(Fault::RunsCutShort) },
        Refusal { "RunsEndInsideADelta",
            [] {
                // 0, 2 is a delta and needs two more bytes, right and up; only one is there.
                return rle8(4, 2, { 0, 2, 1 });
            },
            decoding(Fault::RunsCutShort) },
        Refusal { "RunPastTheRightEdge",
            [] {
                // Five pixels in a row of four. The closing 0, 1 ends the bitmap properly, so the
                // overrun is the only fault.
                return rle8(4, 2, { 5, 0, 0, 1 });
            },
            decoding(Fault::RunsOutsideImage) },
        Refusal { "RunPastTheRowsPadding",
            [] {
                // A row of three pixels is padded to four bytes, so a run of five passes the
                // padding too.
                return rle8(3, 2, { 5, 0, 0, 1 });
            },
            decoding(Fault::RunsOutsideImage) },
        Refusal { "AbsoluteRunPastTheRightEdge",
            [] {
                // Two pixels, then three literal ones make five in a row of four. The fourth zero
                // after 0, 3 pads the odd count to an even number of bytes.
                return rle8(4, 2, { 2, 0, 0, 3, 0, 0, 0, 0, 0, 1 });
            },
            decoding(Fault::RunsOutsideImage) },
        Refusal { "DeltaPastTheTop",
            [] {
                // Moves up three rows from row 0 in a picture that has only rows 0 and 1.
                return rle8(4, 2, { 0, 2, 0, 3, 0, 1 });
            },
            decoding(Fault::RunsOutsideImage) },
        Refusal { "DeltaPastTheRightEdge",
            [] {
                // Moves right to column 5 of a row of four, without drawing a pixel.
                return rle8(4, 2, { 0, 2, 5, 0, 0, 1 });
            },
            decoding(Fault::RunsOutsideImage) },
        Refusal { "Jpeg", [] { return withCompression(4, 0); }, unsupported(Compression::Jpeg, 4) },
        Refusal { "Png inside", [] { return withCompression(5, 0); }, unsupported(Compression::Png, 5) },
        Refusal { "Huffman", [] { return withCompression(3, 1); }, unsupported(Compression::Huffman, 3) },
        Refusal { "Rle24", [] { return withCompression(4, 24); }, unsupported(Compression::Rle24, 4) },
        Refusal { "UnknownCompression", [] { return withCompression(9, 24); },
            { .fault = Fault::UnknownCompression, .compressionCode = 9 } },
        Refusal { "Rle8At4Bits", [] { return withCompression(1, 4); }, needsBits(Compression::Rle8, 1, 8, 4) },
        Refusal { "Rle4At8Bits", [] { return withCompression(2, 8); }, needsBits(Compression::Rle4, 2, 4, 8) },
        Refusal {
            "MasksAt24Bits", [] { return withCompression(3, 24); }, { .fault = Fault::MasksNeedBitCount, .bits = 24 } },
        Refusal { "TwoBitsPerPixel", [] { return changed(good24(), 28, 2, 2); },
            { .fault = Fault::InvalidBitCount, .bits = 2 } },
        Refusal { "ZeroBitsWithoutCompression", [] { return changed(good24(), 28, 0, 2); },
            { .fault = Fault::InvalidBitCount, .bits = 0 } },
        Refusal {
            "TwoPlanes", [] { return changed(good24(), 26, 2, 2); }, { .fault = Fault::InvalidPlanes, .planes = 2 } },
        Refusal { "ZeroWidth", [] { return changed(good24(), 18, 0); }, { .fault = Fault::InvalidWidth, .width = 0 } },
        Refusal { "NegativeWidth", [] { return changed(good24(), 18, static_cast<std::uint32_t>(-600)); },
            { .fault = Fault::InvalidWidth, .width = -600 } },
        Refusal { "ZeroHeight", [] { return changed(good24(), 22, 0); }, decoding(Fault::ZeroHeight) },
        Refusal { "TopDownRuns",
            [] {
                // The runs fill both rows correctly; only the negative height, which means
                // top-down, is wrong.
                return changed(rle8(4, 2, { 4, 0, 0, 0, 4, 0, 0, 1 }), 22, static_cast<std::uint32_t>(-2));
            },
            decoding(Fault::CompressedTopDown) },
        Refusal {
            "WiderThanTheBound", [] { return changed(changed(good24(), 18, 16385), 22, 1); }, tooLarge(16385, 1) },
        Refusal {
            "TallerThanTheBound", [] { return changed(changed(good24(), 18, 1), 22, 16385); }, tooLarge(1, 16385) },
        // Exactly 256 MiB of pixels is within the bound; only the missing pixels are wrong.
        Refusal { "ExactlyTheBoundIsOnlyCutShort", [] { return changed(changed(good24(), 18, 16384), 22, 4096); },
            decoding(Fault::DataCutShort) },
        Refusal { "MorePixelsThanTheBound", [] { return changed(changed(good24(), 18, 16384), 22, 4097); },
            tooLarge(16384, 4097) },
        Refusal { "HugeRuns",
            [] {
                // The stream holds just an end marker, but the size must be what is reported.
                return changed(changed(rle8(4, 2, { 0, 1 }), 18, 100000), 22, 100000);
            },
            tooLarge(100000, 100000) },
        Refusal { "MinimumHeight", [] { return changed(good24(), 22, 0x80000000); }, tooLarge(7, 2147483648) },
        Refusal { "MaskWithAGap",
            [] {
                // 0xF801 has bits 11 to 15 and a lone bit 0. The blue mask leaves bit 0 out, so
                // the masks do not overlap and the gap is the only fault.
                return bmpwriter::assemble(bmpwriter::masked(16, { 0xF801, 0x07E0, 0x001E, 0 }), 1, 1, Bytes(4));
            },
            { .fault = Fault::InvalidMask, .mask = 0xF801 } }),
    [](const testing::TestParamInfo<Refusal>& param) { return samples::testName(param.param.name); });

struct FileRefusal {
    std::string name;
    // Puts something at the path it is given, or nothing at all for a missing file.
    std::function<void(const std::filesystem::path&)> make;
    Fault fault;
};

std::ostream& operator<<(std::ostream& out, const FileRefusal& c)
{
    return out << c.name;
}

class RefusedFile : public testing::TestWithParam<FileRefusal> { };

// What sits where the picture should be is refused before anything is read, and a pipe never blocks the reader.
TEST_P(RefusedFile, NamesTheFileAndTheFault)
{
    const FileRefusal& c = GetParam();
    TempFolder folder;
    const auto file = folder.path() / "5.bmp";
    c.make(file);
    bitmap::BitmapReader reader;
    try {
        reader.read(file);
        FAIL() << "read without an error";
    } catch (const bitmap::ReadError& error) {
        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        EXPECT_EQ(error.failure(), (Failure { .stage = Stage::Opening, .fault = c.fault }));
        EXPECT_EQ(error.file(), file);
    }
}

// Built in a function so that cases can depend on the platform; preprocessor directives inside a
// macro's arguments are not portable.
std::vector<FileRefusal> fileRefusals()
{
    std::vector<FileRefusal> cases {
        { "Missing", [](const std::filesystem::path&) {}, Fault::NoSuchFile },
        { "Folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
            Fault::NotRegularFile },
    };
#ifndef _WIN32
    // Opening a pipe to read normally waits for a writer, and here none ever comes. A failed
    // assertion leaves only this lambda, not the test.
    cases.push_back({ "NamedPipe", [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        Fault::NotRegularFile });
    // The link leads to a device that never ends, so what it points to must be judged, not the
    // link.
    cases.push_back({ "LinkToDevZero",
        [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
        Fault::NotRegularFile });
    // The target is relative to the link's own folder, which holds no such file, so the fault is
    // that of a missing file.
    cases.push_back({ "DanglingLink",
        [](const std::filesystem::path& file) { std::filesystem::create_symlink("nowhere.bmp", file); },
        Fault::NoSuchFile });
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BitmapReader, RefusedFile, testing::ValuesIn(fileRefusals()),
    [](const testing::TestParamInfo<FileRefusal>& param) { return param.param.name; });

} // namespace
