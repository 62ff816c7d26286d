// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorTexts.h"

#include "bitmap/BitmapLimits.h"

#include <cerrno>
#include <cstdio>

namespace app::texts {

namespace {

std::string quoted(const std::filesystem::path& file)
{
    std::filesystem::path shown = file;
    const std::u8string text = shown.make_preferred().u8string();
    return '"' + std::string(text.begin(), text.end()) + '"';
}

std::string concat(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

} // namespace

std::string cannotOpen(const std::filesystem::path& file, std::string_view reason)
{
    return concat({ "Не удаётся открыть файл ", quoted(file), ": ", reason });
}

std::string cannotRead(const std::filesystem::path& file, std::string_view reason)
{
    return concat({ "Не удаётся прочитать файл ", quoted(file), ": ", reason });
}

std::string notValidBitmap(const std::filesystem::path& file, std::string_view reason)
{
    return concat({ "Файл ", quoted(file), " — неверный рисунок: ", reason });
}

std::string unknownError()
{
    return "Неизвестная ошибка";
}

std::string systemReason(std::error_code error)
{
    if (error == std::errc::no_such_file_or_directory)
        return std::string(reason::NoSuchFile);
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return std::string(reason::AccessDenied);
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

namespace reason {

std::string unknownHeader(std::uint32_t size)
{
    return "неизвестный вид заголовка (" + std::to_string(size) + " байт)";
}

std::string unsupportedCompression(std::string_view name)
{
    return concat({ "сжатие ", name, " не поддерживается" });
}

std::string unknownCompression(std::uint32_t code)
{
    return "неизвестный способ сжатия (" + std::to_string(code) + ")";
}

std::string invalidBitCount(unsigned bits)
{
    return "недопустимая глубина цвета: " + std::to_string(bits) + " бит на точку";
}

std::string compressionNeedsBitCount(std::string_view compression, unsigned needed, unsigned found)
{
    return concat(
        { "сжатие ", compression, " требует ", std::to_string(needed), " бит на точку, а не ", std::to_string(found) });
}

std::string masksNeedBitCount(unsigned found)
{
    return "битовые маски требуют 16 или 32 бит на точку, а не " + std::to_string(found);
}

std::string invalidPlanes(unsigned planes)
{
    return "число плоскостей " + std::to_string(planes) + ", а должно быть 1";
}

std::string invalidWidth(std::int64_t width)
{
    return "ширина рисунка " + std::to_string(width) + ", а должна быть больше нуля";
}

std::string invalidMask(std::uint32_t mask)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(mask));
    return concat({ "битовая маска ", hex, " не сплошная" });
}

std::string tooLarge(std::int64_t width, std::int64_t height)
{
    return "размер " + std::to_string(width) + " × " + std::to_string(height) + " больше допустимого (не более "
        + std::to_string(bitmap::MaxSide) + " точек по стороне и " + std::to_string(bitmap::MaxPixelBytes >> 20)
        + " МиБ на рисунок)";
}

} // namespace reason

} // namespace app::texts
