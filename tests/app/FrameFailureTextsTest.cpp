// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorTexts.h"
#include "app/ReadFrame.h"
#include "support/BmpWriter.h"
#include "support/Failures.h"
#include "support/Samples.h"
#include "support/TempFolder.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

using bitmap::Compression;
using bitmap::Failure;
using bitmap::Fault;
using bitmap::Stage;
using namespace failures;

namespace {

// Pins down the Russian messages a user gets when a picture cannot be read. A table of failures is
// run through the wording function one row at a time, with no file involved; the later tests go
// through the calls that read a file or decode bytes, and check the message that comes out as well
// as the picture the reader still holds. The texts are compared whole, so changing a single
// character of a message means changing its row here too.
struct Wording {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits only.
    std::string name;
    Failure failure;
    std::string message; // for a file named 5.bmp
};

// GoogleTest prints a parameter through this operator when it lists or reports a test; without it
// the row would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const Wording& c)
{
    return out << c.name;
}

class FrameFailureText : public testing::TestWithParam<Wording> { };

// The user reads exactly these words for each way the reader refuses a frame.
TEST_P(FrameFailureText, IsWordedExactly)
{
    const Wording& c = GetParam();
    // The error is built by hand from the row's failure, so no file called 5.bmp has to exist.
    EXPECT_EQ(app::texts::describe(bitmap::ReadError("5.bmp", c.failure)), c.message);
}

// Follows the size directly, hence the leading space. The two limits meet at 16384 × 4096 points:
// at four bytes a point that is 268435456 bytes, exactly 256 MiB.
const std::string Bound = " больше допустимого (не более 16384 точек по стороне и 256 МиБ на рисунок)";

// The opening words depend on the stage: a file that cannot be opened, one that cannot be read, or
// one whose contents are wrong. Jpeg and Rle24 share compression code 4 yet expect different
// texts, so the wording has to follow the compression, not the code; only an unknown one shows its
// number. In MorePixelsThanTheBound both sides are within 16384, but 16384 × 4097 points at four
// bytes come to 65536 bytes over the limit. The height 2147483648 is one more than a signed 32-bit
// number holds, and the mask 0xF801 has its lowest bit apart from the upper five.
INSTANTIATE_TEST_SUITE_P(ErrorTexts, FrameFailureText,
    testing::Values(
        Wording { "NoSuchFile", opening(Fault::NoSuchFile), "Не удаётся открыть файл \"5.bmp\": нет такого файла" },
        Wording { "NotRegularFile", opening(Fault::NotRegularFile),
            "Не удаётся открыть файл \"5.bmp\": это не обычный файл" },
        Wording { "AccessDenied", systemFailure(Stage::Opening, std::errc::permission_denied),
            "Не удаётся открыть файл \"5.bmp\": нет прав на чтение" },
        Wording { "OpeningLoop", systemFailure(Stage::Opening, std::errc::too_many_symbolic_link_levels),
            "Не удаётся открыть файл \"5.bmp\": слишком много символических ссылок" },
        Wording { "ReadError", systemFailure(Stage::Reading, std::errc::io_error),
            "Не удаётся прочитать файл \"5.bmp\": ошибка ввода-вывода" },
        Wording { "Empty", decoding(Fault::EmptyFile), "Файл \"5.bmp\" — неверный рисунок: файл пуст" },
        Wording { "NotBmp", decoding(Fault::NotBmp), "Файл \"5.bmp\" — неверный рисунок: это не рисунок BMP" },
        Wording { "HeaderCutShort", decoding(Fault::HeaderCutShort),
            "Файл \"5.bmp\" — неверный рисунок: заголовок обрывается" },
        Wording {
            "DataCutShort", decoding(Fault::DataCutShort), "Файл \"5.bmp\" — неверный рисунок: данные обрываются" },
        Wording { "RunsCutShort", decoding(Fault::RunsCutShort),
            "Файл \"5.bmp\" — неверный рисунок: сжатые данные обрываются" },
        Wording { "RunsOutsideImage", decoding(Fault::RunsOutsideImage),
            "Файл \"5.bmp\" — неверный рисунок: сжатые данные выходят за край рисунка" },
        Wording { "DataInsideHeader", decoding(Fault::DataInsideHeader),
            "Файл \"5.bmp\" — неверный рисунок: данные начинаются внутри заголовка" },
        Wording { "CompressedTopDown", decoding(Fault::CompressedTopDown),
            "Файл \"5.bmp\" — неверный рисунок: сжатый рисунок не может храниться сверху вниз" },
        Wording {
            "ZeroHeight", decoding(Fault::ZeroHeight), "Файл \"5.bmp\" — неверный рисунок: высота рисунка равна нулю" },
        Wording { "UnknownHeader", { .fault = Fault::UnknownHeader, .headerSize = 64 },
            "Файл \"5.bmp\" — неверный рисунок: неизвестный вид заголовка (64 байт)" },
        Wording { "Jpeg",
            { .fault = Fault::UnsupportedCompression, .compression = Compression::Jpeg, .compressionCode = 4 },
            "Файл \"5.bmp\" — неверный рисунок: сжатие JPEG не поддерживается" },
        Wording { "Png",
            { .fault = Fault::UnsupportedCompression, .compression = Compression::Png, .compressionCode = 5 },
            "Файл \"5.bmp\" — неверный рисунок: сжатие PNG не поддерживается" },
        Wording { "Huffman",
            { .fault = Fault::UnsupportedCompression, .compression = Compression::Huffman, .compressionCode = 3 },
            "Файл \"5.bmp\" — неверный рисунок: сжатие Хаффмана не поддерживается" },
        Wording { "Rle24",
            { .fault = Fault::UnsupportedCompression, .compression = Compression::Rle24, .compressionCode = 4 },
            "Файл \"5.bmp\" — неверный рисунок: сжатие RLE24 не поддерживается" },
        Wording { "UnknownCompression", { .fault = Fault::UnknownCompression, .compressionCode = 9 },
            "Файл \"5.bmp\" — неверный рисунок: неизвестный способ сжатия (9)" },
        Wording { "Rle8At4Bits", needsBits(Compression::Rle8, 1, 8, 4),
            "Файл \"5.bmp\" — неверный рисунок: сжатие RLE8 требует 8 бит на точку, а не 4" },
        Wording { "Rle4At8Bits", needsBits(Compression::Rle4, 2, 4, 8),
            "Файл \"5.bmp\" — неверный рисунок: сжатие RLE4 требует 4 бит на точку, а не 8" },
        Wording { "MasksAt24Bits", { .fault = Fault::MasksNeedBitCount, .bits = 24 },
            "Файл \"5.bmp\" — неверный рисунок: битовые маски требуют 16 или 32 бит на точку, а не 24" },
        Wording { "TwoBitsPerPixel", { .fault = Fault::InvalidBitCount, .bits = 2 },
            "Файл \"5.bmp\" — неверный рисунок: недопустимая глубина цвета: 2 бит на точку" },
        Wording { "ZeroBitsPerPixel", { .fault = Fault::InvalidBitCount, .bits = 0 },
            "Файл \"5.bmp\" — неверный рисунок: недопустимая глубина цвета: 0 бит на точку" },
        Wording { "TwoPlanes", { .fault = Fault::InvalidPlanes, .planes = 2 },
            "Файл \"5.bmp\" — неверный рисунок: число плоскостей 2, а должно быть 1" },
        Wording { "ZeroWidth", { .fault = Fault::InvalidWidth, .width = 0 },
            "Файл \"5.bmp\" — неверный рисунок: ширина рисунка 0, а должна быть больше нуля" },
        Wording { "NegativeWidth", { .fault = Fault::InvalidWidth, .width = -600 },
            "Файл \"5.bmp\" — неверный рисунок: ширина рисунка -600, а должна быть больше нуля" },
        Wording {
            "WiderThanTheBound", tooLarge(16385, 1), "Файл \"5.bmp\" — неверный рисунок: размер 16385 × 1" + Bound },
        Wording {
            "TallerThanTheBound", tooLarge(1, 16385), "Файл \"5.bmp\" — неверный рисунок: размер 1 × 16385" + Bound },
        Wording { "MorePixelsThanTheBound", tooLarge(16384, 4097),
            "Файл \"5.bmp\" — неверный рисунок: размер 16384 × 4097" + Bound },
        Wording {
            "Huge", tooLarge(100000, 100000), "Файл \"5.bmp\" — неверный рисунок: размер 100000 × 100000" + Bound },
        Wording { "MinimumHeight", tooLarge(7, 2147483648),
            "Файл \"5.bmp\" — неверный рисунок: размер 7 × 2147483648" + Bound },
        Wording { "MaskWithAGap", { .fault = Fault::InvalidMask, .mask = 0xF801 },
            "Файл \"5.bmp\" — неверный рисунок: битовая маска 0x0000F801 не сплошная" }),
    [](const testing::TestParamInfo<Wording>& param) { return param.param.name; });

// A picture in memory is named as it was given, a resource's colon and all.
TEST(ErrorTexts, NameAPictureInMemoryByTheNameGiven)
{
    // Serves only as a name: the error is constructed directly and nothing is opened.
    const std::filesystem::path name = ":/assets/start.bmp";
    EXPECT_EQ(app::texts::describe(bitmap::ReadError(name, { .fault = Fault::HeaderCutShort })),
        "Файл " + samples::shown(name) + " — неверный рисунок: заголовок обрывается");
}

// What both front ends call: a refusal comes out in the user's words, and the picture before stays.
TEST(ReadFrame, GivesTheRefusalInTheUsersWordsAndKeepsThePicture)
{
    TempFolder folder;
    // A folder with a Cyrillic name puts letters outside ASCII into the path, both for the read
    // that succeeds and for the message of the one that fails.
    std::filesystem::create_directory(folder.path() / u8"Рисунки");
    const bmpwriter::Picture picture = samples::pattern(7, 5, samples::sixteenColours());
    const auto good = folder.write(std::filesystem::path(u8"Рисунки") / "6.bmp", bmpwriter::encode(picture, {}));
    // Never written, so the read fails at opening, before there are any bytes to decode.
    const auto missing = folder.path() / u8"Рисунки" / "7.bmp";
    // One reader serves both reads: the last check is about what it still holds after the second
    // fails.
    bitmap::BitmapReader reader;
    EXPECT_EQ(app::readFrame(reader, good).pixels, picture.pixels);
    try {
        app::readFrame(reader, missing);
        // FAIL() records the failure and returns from the test; it throws nothing, so the handlers
        // below do not see it.
        FAIL() << "read without an error";
    } catch (const bitmap::ReadError&) {
        // Has to stay ahead of the std::runtime_error handler: handlers are tried in order, and
        // one for a base class placed first would also catch the derived error and hide which type
        // got out.
        FAIL() << "the reader's own error reached the front end";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "Не удаётся открыть файл " + samples::shown(missing) + ": нет такого файла");
    }
    // The pixels are still those of 6.bmp, so the failed read neither cleared nor replaced them.
    EXPECT_EQ(reader.image().pixels, picture.pixels);
}

// The same promise for bytes already in memory: the name passed along is used for the message, and
// a refusal leaves the earlier picture in place.
TEST(ReadFrame, DecodesAPictureInMemoryAndWordsItsRefusal)
{
    const bmpwriter::Picture picture = samples::pattern(3, 2, samples::sixteenColours());
    bitmap::BitmapReader reader;
    EXPECT_EQ(app::decodePicture(reader, bmpwriter::encode(picture, {}), "start.bmp").pixels, picture.pixels);
    try {
        // The letters BM mark the data as a bitmap, but a BMP file header takes 14 bytes and there
        // are only three. The refusal expected is therefore the header cut short, not the one for
        // data that is no BMP at all.
        app::decodePicture(reader, std::vector<std::uint8_t> { 'B', 'M', 0 }, "start.bmp");
        FAIL() << "decoded without an error";
    } catch (const bitmap::ReadError&) {
        FAIL() << "the reader's own error reached the front end";
    } catch (const std::runtime_error& error) {
        // One side has to be a std::string: given two character pointers, EXPECT_EQ would compare
        // the addresses and not the text.
        EXPECT_EQ(error.what(), std::string("Файл \"start.bmp\" — неверный рисунок: заголовок обрывается"));
    }
    // Still the picture decoded first, although the refused bytes went through the same reader.
    EXPECT_EQ(reader.image().pixels, picture.pixels);
}

} // namespace
