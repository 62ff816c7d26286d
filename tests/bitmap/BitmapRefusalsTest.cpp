// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap/BitmapReader.h"
#include "support/BmpWriter.h"
#include "support/Samples.h"
#include "support/TempFolder.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes good24()
{
    return bmpwriter::encode(samples::pattern(7, 5, samples::sixteenColours()), {});
}

Bytes rle8(int width, int height, Bytes stream)
{
    return bmpwriter::assemble(bmpwriter::indexed(8, { 0xFF0000FF }, bmpwriter::Rle8), width, height, stream);
}

Bytes changed(Bytes bytes, std::size_t at, std::uint32_t value, int size = 4)
{
    if (size == 2)
        bmpwriter::putU16(bytes, at, value);
    else
        bmpwriter::putU32(bytes, at, value);
    return bytes;
}

Bytes withCompression(std::uint32_t compression, unsigned bits)
{
    return changed(changed(good24(), 30, compression), 28, bits, 2);
}

Bytes cut(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

struct Refusal {
    std::string name;
    std::function<Bytes()> bytes;
    std::string reason;
};

std::ostream& operator<<(std::ostream& out, const Refusal& c)
{
    return out << c.name;
}

class RefusedBitmap : public testing::TestWithParam<Refusal> { };

// Each refusal names the file and its exact reason, and leaves the picture read before as it was.
TEST_P(RefusedBitmap, NamesTheFileAndTheReason)
{
    const Refusal& c = GetParam();
    TempFolder folder;
    const auto before = folder.write("4.bmp", good24());
    const auto file = folder.write("5.bmp", c.bytes());
    bitmap::BitmapReader reader;
    const std::vector<std::uint32_t> picture = reader.read(before).pixels;
    try {
        reader.read(file);
        FAIL() << "read without an error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "Файл " + samples::shown(file) + " — неверный рисунок: " + c.reason);
    }
    EXPECT_EQ(reader.image().pixels, picture);
    EXPECT_EQ(reader.image().width, 7);
}

INSTANTIATE_TEST_SUITE_P(BitmapReader, RefusedBitmap,
    testing::Values(Refusal { "Empty", [] { return Bytes {}; }, "файл пуст" },
        Refusal { "Png",
            [] {
                return Bytes { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13 };
            },
            "это не рисунок BMP" },
        Refusal { "OneByte", [] { return Bytes { 'B' }; }, "это не рисунок BMP" },
        Refusal { "StartsWithBA", [] { return changed(good24(), 0, 'B' | 'A' << 8, 2); }, "это не рисунок BMP" },
        Refusal { "CutInTheFileHeader", [] { return cut(good24(), 10); }, "заголовок обрывается" },
        Refusal { "CutInTheInfoHeader", [] { return cut(good24(), 30); }, "заголовок обрывается" },
        Refusal { "CutInTheMasks",
            [] {
                return cut(bmpwriter::encode(samples::pattern(2, 2, { 0xFF000000 }),
                               bmpwriter::masked(16, { 0xF800, 0x07E0, 0x001F, 0 })),
                    60);
            },
            "заголовок обрывается" },
        Refusal { "UnknownHeader", [] { return changed(good24(), 14, 64); }, "неизвестный вид заголовка (64 байт)" },
        Refusal { "PixelsCutShort", [] { return cut(good24(), good24().size() - 4); }, "данные обрываются" },
        Refusal { "NoPixelsAtAll", [] { return cut(good24(), 54); }, "данные обрываются" },
        Refusal { "PixelOffsetBeyondTheEnd", [] { return changed(good24(), 10, 1000); }, "данные обрываются" },
        Refusal {
            "PixelsInsideTheHeader", [] { return changed(good24(), 10, 40); }, "данные начинаются внутри заголовка" },
        Refusal { "RunsEndBeforeTheLastRow",
            [] {
                return rle8(4, 2, { 4, 0, 0, 0 });
            },
            "сжатые данные обрываются" },
        Refusal { "RunsEndInsideAPair",
            [] {
                return rle8(4, 2, { 4, 0, 0, 0, 4 });
            },
            "сжатые данные обрываются" },
        Refusal { "RunsEndInsideAnAbsoluteRun",
            [] {
                return rle8(4, 2, { 0, 4, 0, 0 });
            },
            "сжатые данные обрываются" },
        Refusal { "RunsEndInsideADelta",
            [] {
                return rle8(4, 2, { 0, 2, 1 });
            },
            "сжатые данные обрываются" },
        Refusal { "RunPastTheRightEdge",
            [] {
                return rle8(4, 2, { 5, 0, 0, 1 });
            },
            "сжатые данные выходят за край рисунка" },
        Refusal { "RunPastTheRowsPadding",
            [] {
                return rle8(3, 2, { 5, 0, 0, 1 });
            },
            "сжатые данные выходят за край рисунка" },
        Refusal { "AbsoluteRunPastTheRightEdge",
            [] {
                return rle8(4, 2, { 2, 0, 0, 3, 0, 0, 0, 0, 0, 1 });
            },
            "сжатые данные выходят за край рисунка" },
        Refusal { "DeltaPastTheTop",
            [] {
                return rle8(4, 2, { 0, 2, 0, 3, 0, 1 });
            },
            "сжатые данные выходят за край рисунка" },
        Refusal { "DeltaPastTheRightEdge",
            [] {
                return rle8(4, 2, { 0, 2, 5, 0, 0, 1 });
            },
            "сжатые данные выходят за край рисунка" },
        Refusal { "Jpeg", [] { return withCompression(4, 0); }, "сжатие JPEG не поддерживается" },
        Refusal { "Png inside", [] { return withCompression(5, 0); }, "сжатие PNG не поддерживается" },
        Refusal { "Huffman", [] { return withCompression(3, 1); }, "сжатие Хаффмана не поддерживается" },
        Refusal { "Rle24", [] { return withCompression(4, 24); }, "сжатие RLE24 не поддерживается" },
        Refusal { "UnknownCompression", [] { return withCompression(9, 24); }, "неизвестный способ сжатия (9)" },
        Refusal { "Rle8At4Bits", [] { return withCompression(1, 4); }, "сжатие RLE8 требует 8 бит на точку, а не 4" },
        Refusal { "Rle4At8Bits", [] { return withCompression(2, 8); }, "сжатие RLE4 требует 4 бит на точку, а не 8" },
        Refusal { "MasksAt24Bits", [] { return withCompression(3, 24); },
            "битовые маски требуют 16 или 32 бит на точку, а не 24" },
        Refusal { "TwoBitsPerPixel", [] { return changed(good24(), 28, 2, 2); },
            "недопустимая глубина цвета: 2 бит на точку" },
        Refusal { "ZeroBitsWithoutCompression", [] { return changed(good24(), 28, 0, 2); },
            "недопустимая глубина цвета: 0 бит на точку" },
        Refusal { "TwoPlanes", [] { return changed(good24(), 26, 2, 2); }, "число плоскостей 2, а должно быть 1" },
        Refusal { "ZeroWidth", [] { return changed(good24(), 18, 0); }, "ширина рисунка 0, а должна быть больше нуля" },
        Refusal { "NegativeWidth", [] { return changed(good24(), 18, static_cast<std::uint32_t>(-600)); },
            "ширина рисунка -600, а должна быть больше нуля" },
        Refusal { "ZeroHeight", [] { return changed(good24(), 22, 0); }, "высота рисунка равна нулю" },
        Refusal { "TopDownRuns",
            [] {
                return changed(rle8(4, 2, { 4, 0, 0, 0, 4, 0, 0, 1 }), 22, static_cast<std::uint32_t>(-2));
            },
            "сжатый рисунок не может храниться сверху вниз" },
        Refusal { "WiderThanTheBound", [] { return changed(changed(good24(), 18, 16385), 22, 1); },
            "размер 16385 × 1 больше допустимого (не более 16384 точек по стороне и 256 МиБ на рисунок)" },
        Refusal { "TallerThanTheBound", [] { return changed(changed(good24(), 18, 1), 22, 16385); },
            "размер 1 × 16385 больше допустимого (не более 16384 точек по стороне и 256 МиБ на рисунок)" },
        // Exactly 256 MiB of pixels is within the bound; only the missing pixels are wrong.
        Refusal { "ExactlyTheBoundIsOnlyCutShort", [] { return changed(changed(good24(), 18, 16384), 22, 4096); },
            "данные обрываются" },
        Refusal { "MorePixelsThanTheBound", [] { return changed(changed(good24(), 18, 16384), 22, 4097); },
            "размер 16384 × 4097 больше допустимого (не более 16384 точек по стороне и 256 МиБ на рисунок)" },
        Refusal { "HugeRuns",
            [] {
                return changed(changed(rle8(4, 2, { 0, 1 }), 18, 100000), 22, 100000);
            },
            "размер 100000 × 100000 больше допустимого (не более 16384 точек по стороне и 256 МиБ на рисунок)" },
        Refusal { "MinimumHeight", [] { return changed(good24(), 22, 0x80000000); },
            "размер 7 × 2147483648 больше допустимого (не более 16384 точек по стороне и 256 МиБ на рисунок)" },
        Refusal { "MaskWithAGap",
            [] {
                return bmpwriter::assemble(bmpwriter::masked(16, { 0xF801, 0x07E0, 0x001E, 0 }), 1, 1, Bytes(4));
            },
            "битовая маска 0x0000F801 не сплошная" }),
    [](const testing::TestParamInfo<Refusal>& param) { return samples::testName(param.param.name); });

struct FileRefusal {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
    std::string reason;
};

std::ostream& operator<<(std::ostream& out, const FileRefusal& c)
{
    return out << c.name;
}

class RefusedFile : public testing::TestWithParam<FileRefusal> { };

// What sits where the picture should be is refused before anything is read, and a pipe never blocks the reader.
TEST_P(RefusedFile, NamesTheFileAndTheReason)
{
    const FileRefusal& c = GetParam();
    TempFolder folder;
    const auto file = folder.path() / "5.bmp";
    c.make(file);
    bitmap::BitmapReader reader;
    try {
        reader.read(file);
        FAIL() << "read without an error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "Не удаётся открыть файл " + samples::shown(file) + ": " + c.reason);
    }
}

std::vector<FileRefusal> fileRefusals()
{
    std::vector<FileRefusal> cases {
        { "Missing", [](const std::filesystem::path&) {}, "нет такого файла" },
        { "Folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
            "это не обычный файл" },
    };
#ifndef _WIN32
    cases.push_back({ "NamedPipe", [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        "это не обычный файл" });
    cases.push_back({ "LinkToDevZero",
        [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
        "это не обычный файл" });
    cases.push_back({ "DanglingLink",
        [](const std::filesystem::path& file) { std::filesystem::create_symlink("nowhere.bmp", file); },
        "нет такого файла" });
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BitmapReader, RefusedFile, testing::ValuesIn(fileRefusals()),
    [](const testing::TestParamInfo<FileRefusal>& param) { return param.param.name; });

} // namespace
