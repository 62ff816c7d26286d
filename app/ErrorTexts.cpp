// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorTexts.h"

#include "bitmap/BitmapLimits.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace app::texts {

namespace {

using bitmap::Fault;
using bitmap::quoted;

// Turns a bitmap::Failure or a system error code into a Russian message. The failure's stage picks
// the opening words and its fault picks the reason, which reasonFor builds from the fields that
// belong to that fault. System faults go on to systemReason, which also serves callers that hold
// only an error code. The two constants are shared by both routes, so a missing file reads the
// same whichever way it was noticed.
constexpr std::string_view NoSuchFile = "нет такого файла";
constexpr std::string_view AccessDenied = "нет прав на чтение";

// Parts may be views of temporaries, such as a number just formatted: those live until the end of
// the calling expression, and the text is copied before then.
std::string concat(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

std::string_view compressionName(bitmap::Compression compression)
{
    // The method is named after its inventor in the genitive; the others by their abbreviations.
    return compression == bitmap::Compression::Huffman ? "Хаффмана" : bitmap::nameOf(compression);
}

std::string invalidMask(std::uint32_t mask)
{
    // Ten characters and the terminating null fit in the 16 bytes. Leading zeros are kept, so the
    // mask 0xF0F reads 0x00000F0F.
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(mask));
    return concat({ "битовая маска ", hex, " не сплошная" });
}

// Only the fields named in a case are read for that fault, so whoever raises a failure must fill
// those in: bits and neededBits for CompressionNeedsBitCount, for instance.
std::string reasonFor(const bitmap::Failure& failure)
{
    // to_string promotes a narrow integer to int, so it would still print as digits and not as a
    // character.
    const auto number = [](auto value) { return std::to_string(value); };
    switch (failure.fault) {
    case Fault::NoSuchFile:
        return std::string(NoSuchFile);
    case Fault::NotRegularFile:
        return "это не обычный файл";
    case Fault::System:
        return systemReason(failure.system);
    case Fault::EmptyFile:
        return "файл пуст";
    case Fault::NotBmp:
        return "это не рисунок BMP";
    case Fault::HeaderCutShort:
        return "заголовок обрывается";
    case Fault::DataCutShort:
        return "данные обрываются";
    case Fault::RunsCutShort:
        return "сжатые данные обрываются";
    case Fault::RunsOutsideImage:
        return "сжатые данные выходят за край рисунка";
    case Fault::DataInsideHeader:
        return "данные начинаются внутри заголовка";
    case Fault::CompressedTopDown:
        return "сжатый рисунок не может храниться сверху вниз";
    case Fault::ZeroHeight:
        return "высота рисунка равна нулю";
    case Fault::UnknownHeader:
        return "неизвестный вид заголовка (" + number(failure.headerSize) + " байт)";
    case Fault::UnsupportedCompression:
        return concat({ "сжатие ", compressionName(failure.compression), " не поддерживается" });
    case Fault::UnknownCompression:
        return "неизвестный способ сжатия (" + number(failure.compressionCode) + ")";
    case Fault::InvalidBitCount:
        return "недопустимая глубина цвета: " + number(failure.bits) + " бит на точку";
    case Fault::CompressionNeedsBitCount:
        return concat({ "сжатие ", compressionName(failure.compression), " требует ", number(failure.neededBits),
            " бит на точку, а не ", number(failure.bits) });
    case Fault::MasksNeedBitCount:
        return "битовые маски требуют 16 или 32 бит на точку, а не " + number(failure.bits);
    case Fault::InvalidPlanes:
        return "число плоскостей " + number(failure.planes) + ", а должно быть 1";
    case Fault::InvalidWidth:
        return "ширина рисунка " + number(failure.width) + ", а должна быть больше нуля";
    case Fault::InvalidMask:
        return invalidMask(failure.mask);
    case Fault::TooLarge:
        // Leaves the switch for the size message below, which also gives the function a result
        // after the last case.
        break;
    }
    // The shift by 20 divides bytes by 1048576 and drops any remainder, so a limit of 3145728
    // bytes reads as 3 MiB.
    return "размер " + number(failure.width) + " × " + number(failure.height) + " больше допустимого (не более "
        + number(bitmap::MaxSide) + " точек по стороне и " + number(bitmap::MaxPixelBytes >> 20) + " МиБ на рисунок)";
}

} // namespace

std::string describe(const bitmap::ReadError& error)
{
    return describe(error.file(), error.failure());
}

// Opening with NoSuchFile gives "Не удаётся открыть файл", the quoted name, a colon and "нет
// такого файла". Decoding leaves the switch, so its wording is the one built after it.
std::string describe(const std::filesystem::path& file, const bitmap::Failure& failure)
{
    const std::string reason = reasonFor(failure);
    switch (failure.stage) {
    case bitmap::Stage::Opening:
        return concat({ "Не удаётся открыть файл ", quoted(file), ": ", reason });
    case bitmap::Stage::Reading:
        return concat({ "Не удаётся прочитать файл ", quoted(file), ": ", reason });
    case bitmap::Stage::Decoding:
        break;
    }
    return concat({ "Файл ", quoted(file), " — неверный рисунок: ", reason });
}

// failureOf uses this when what was thrown is not a std::exception and so has no what() to show.
std::string unknownError()
{
    return "Неизвестная ошибка";
}

std::string systemReason(std::error_code error)
{
    // Comparing with std::errc goes through the portable error conditions, so a platform's own
    // code matches too when its category maps it to that condition.
    if (error == std::errc::no_such_file_or_directory)
        return std::string(NoSuchFile);
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return std::string(AccessDenied);
    if (error == std::errc::not_a_directory)
        return "часть пути — не папка";
    if (error == std::errc::too_many_symbolic_link_levels)
        return "слишком много символических ссылок";
    if (error == std::errc::filename_too_long)
        return "слишком длинное имя";
    if (error == std::errc::io_error)
        return "ошибка ввода-вывода";
    return error.message();
}

} // namespace app::texts
