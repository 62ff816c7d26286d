// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargeAllocations.h"
#include "bitmap/BitmapLayout.h"
#include "bitmap/BitmapReader.h"
#include "bitmap/ReadError.h"
#include "support/BmpWriter.h"
#include "support/Samples.h"
#include "support/TempFolder.h"

#include <fstream>

#include <gtest/gtest.h>

#ifdef __linux__
#include <unistd.h>
#endif

using Bytes = std::vector<std::uint8_t>;

namespace {

const bmpwriter::Picture frame = samples::pattern(600, 400, samples::sixteenColours());

// A huge file named like a frame costs no more than the picture at its start.
TEST(BitmapReader, ReadsNoMoreThanThePictureNeeds)
{
    TempFolder folder;
    const Bytes bytes = bmpwriter::encode(frame, {});
    const auto file = folder.write("5.bmp", bytes);
    // Sparse where the file system allows, so the test itself stays cheap.
    std::filesystem::resize_file(file, std::uintmax_t { 10 } << 30);
    bitmap::BitmapReader reader;
    EXPECT_EQ(reader.read(file).pixels, frame.pixels);
    EXPECT_LE(reader.bytesRead(), bytes.size() + bitmap::HeadBytes);
}

TEST(BitmapReader, ReadsNoMoreOfARunLengthFileThanItsLongestStream)
{
    TempFolder folder;
    const bmpwriter::Format format = bmpwriter::indexed(8, samples::sixteenColours(), bmpwriter::Rle8);
    const auto file = folder.write("5.bmp", bmpwriter::encode(frame, format));
    std::filesystem::resize_file(file, std::uintmax_t { 10 } << 30);
    bitmap::BitmapReader reader;
    EXPECT_EQ(reader.read(file).pixels, frame.pixels);
    // Two bytes a pixel and an end of line a row is the longest stream a 600 × 400 picture can have (600 pixels
    // fill 600 bytes, so the rows have no padding).
    EXPECT_LE(reader.bytesRead(), 2 * 600 * 400 + 2 * 400 + 2 + bitmap::HeadBytes);
}

#ifdef __linux__
long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// A small file whose header claims the largest picture allowed must not make the reader take memory for it.
TEST(BitmapReader, AHeaderClaimingMoreThanTheFileHoldsTakesNoMemoryForIt)
{
    TempFolder folder;
    Bytes bytes = bmpwriter::encode(samples::pattern(7, 5, samples::sixteenColours()), {});
    bmpwriter::putU32(bytes, 18, 16384);
    bmpwriter::putU32(bytes, 22, 4096);
    const auto file = folder.write("5.bmp", bytes);
    bitmap::BitmapReader reader;
    const long before = residentBytes();
    EXPECT_THROW(reader.read(file), bitmap::ReadError);
    EXPECT_LT(residentBytes() - before, 16L << 20);
}
#endif

// The bound on a side is inclusive: a picture exactly as wide, or as tall, as allowed is shown.
TEST(BitmapReader, ReadsPicturesAsLongAsTheBoundOnASide)
{
    for (const auto& [width, height] : { std::pair { 16384, 1 }, std::pair { 1, 16384 } }) {
        const bmpwriter::Picture picture = samples::pattern(width, height, samples::sixteenColours());
        bitmap::BitmapReader reader;
        const bitmap::Image& image = reader.decode(bmpwriter::encode(picture, {}), "long.bmp");
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, height);
        EXPECT_TRUE(image.pixels == picture.pixels) << width << " × " << height;
    }
}

// Some writers leave out the padding after the last row; nothing is read from it, so nothing is missing.
TEST(BitmapReader, ReadsAFileWithoutItsLastRowsPadding)
{
    const bmpwriter::Picture picture = samples::pattern(7, 5, samples::sixteenColours());
    Bytes bytes = bmpwriter::encode(picture, {});
    bytes.resize(bytes.size() - 3);
    bitmap::BitmapReader reader;
    EXPECT_EQ(reader.decode(bytes, "5.bmp").pixels, picture.pixels);
}

// Playing reads a frame every tick; frames of one size reuse one pixel buffer.
TEST(BitmapReader, KeepsItsPixelBufferForPicturesOfTheSameSize)
{
    TempFolder folder;
    const auto first = folder.write("1.bmp", bmpwriter::encode(frame, {}));
    const auto second = folder.write("2.bmp", bmpwriter::encode(samples::pattern(600, 400, { 0xFF123456 }), {}));
    bitmap::BitmapReader reader;
    const std::uint32_t* buffer = reader.read(first).pixels.data();
    EXPECT_EQ(reader.read(second).pixels.data(), buffer);
    EXPECT_EQ(reader.image().pixels.front(), 0xFF123456);
    EXPECT_EQ(reader.read(first).pixels.data(), buffer);
}

// Nor does the reader take new memory for the file's bytes: the next frame goes into the buffer the last one
// used.
TEST(BitmapReader, ReadsASecondFileOfTheSameSizeWithoutAllocating)
{
    TempFolder folder;
    const auto first = folder.write("1.bmp", bmpwriter::encode(frame, {}));
    const auto second = folder.write("2.bmp", bmpwriter::encode(samples::pattern(600, 400, { 0xFF123456 }), {}));
    bitmap::BitmapReader reader;
    reader.read(first);
    // No block as large as the smallest buffer the reader keeps, the one for the headers.
    const LargeAllocations allocations(bitmap::HeadBytes);
    EXPECT_EQ(reader.read(second).pixels.front(), 0xFF123456);
    EXPECT_EQ(allocations.count(), 0);
}

// A run-length stream is found faulty only near its end; by then nothing of the picture before may be lost.
TEST(BitmapReader, ARunLengthStreamFaultyAtItsEndLeavesThePictureBefore)
{
    TempFolder folder;
    const auto good = folder.write("1.bmp", bmpwriter::encode(frame, {}));
    const Bytes stream { 4, 1, 0, 0, 4, 2, 0, 0, 5, 3 }; // the third row's run is too long
    const auto bad = folder.write(
        "2.bmp", bmpwriter::assemble(bmpwriter::indexed(8, { 0, 0, 0, 0 }, bmpwriter::Rle8), 4, 3, stream));
    bitmap::BitmapReader reader;
    reader.read(good);
    EXPECT_THROW(reader.read(bad), bitmap::ReadError);
    EXPECT_EQ(reader.image().width, 600);
    EXPECT_EQ(reader.image().pixels, frame.pixels);
}

TEST(BitmapReader, NamesAPictureInMemoryByTheNameGiven)
{
    bitmap::BitmapReader reader;
    const std::filesystem::path name = ":/assets/start.bmp";
    try {
        reader.decode(Bytes { 'B', 'M', 0 }, name);
        FAIL() << "decoded without an error";
    } catch (const bitmap::ReadError& error) {
        EXPECT_EQ(error.file(), name);
        EXPECT_EQ(error.failure(), bitmap::Failure { .fault = bitmap::Fault::HeaderCutShort });
        EXPECT_EQ(error.what(), samples::shown(name) + " is not a valid bitmap: the header is cut short");
    }
}

TEST(BitmapReader, NamesAFileInAFolderWithACyrillicName)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / u8"Рисунки");
    const auto file = folder.path() / u8"Рисунки" / "7.bmp";
    bitmap::BitmapReader reader;
    try {
        reader.read(file);
        FAIL() << "read without an error";
    } catch (const bitmap::ReadError& error) {
        EXPECT_EQ(error.file(), file);
        EXPECT_EQ(
            error.failure(), (bitmap::Failure { .stage = bitmap::Stage::Opening, .fault = bitmap::Fault::NoSuchFile }));
        EXPECT_EQ(error.what(), "Cannot open " + samples::shown(file) + ": no such file");
        EXPECT_NE(std::string(error.what()).find("Рисунки"), std::string::npos);
    }
}

// The reader's own text is for logs and test output: the stage, the file and the fault with its numbers.
TEST(ReadError, NamesTheStageTheFileAndTheFaultWithItsNumbers)
{
    using bitmap::Fault;
    using bitmap::Stage;
    const std::filesystem::path file = "5.bmp";
    const std::pair<bitmap::Failure, std::string> cases[] = {
        { { .stage = Stage::Opening, .fault = Fault::NotRegularFile }, "Cannot open \"5.bmp\": not a regular file" },
        { { .stage = Stage::Reading, .fault = Fault::System, .system = std::make_error_code(std::errc::io_error) },
            "Cannot read \"5.bmp\": " + std::make_error_code(std::errc::io_error).message() },
        { { .fault = Fault::CompressionNeedsBitCount,
              .compression = bitmap::Compression::Rle4,
              .compressionCode = 2,
              .bits = 8,
              .neededBits = 4 },
            "\"5.bmp\" is not a valid bitmap: RLE4 compression needs 4 bits per pixel, not 8" },
        { { .fault = Fault::TooLarge, .width = 16385, .height = 1 },
            "\"5.bmp\" is not a valid bitmap: 16385 x 1 is over the bound of 16384 pixels a side and 256 MiB a "
            "picture" },
        { { .fault = Fault::InvalidMask, .mask = 0xF801 },
            "\"5.bmp\" is not a valid bitmap: bit mask 0x0000F801 is not contiguous" },
    };
    for (const auto& [failure, text] : cases) {
        const bitmap::ReadError error(file, failure);
        EXPECT_EQ(error.what(), text);
        EXPECT_EQ(error.failure(), failure);
        EXPECT_EQ(error.file(), file);
    }
}

} // namespace
