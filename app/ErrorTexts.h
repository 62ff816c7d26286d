// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Every message the program shows about a failure, in the language of its interface. Each names the file and
// the reason; the error report adds the closing full stop.
namespace app::texts {

std::string cannotOpen(const std::filesystem::path& file, std::string_view reason);
std::string cannotRead(const std::filesystem::path& file, std::string_view reason);
std::string notValidBitmap(const std::filesystem::path& file, std::string_view reason);
std::string unknownError();

// The system's reason for a failed file operation: in Russian where the program knows it, else the system's own.
std::string systemReason(std::error_code error);

namespace reason {

inline constexpr std::string_view NoSuchFile = "нет такого файла";
inline constexpr std::string_view NotRegularFile = "это не обычный файл";
inline constexpr std::string_view AccessDenied = "нет прав на чтение";

inline constexpr std::string_view EmptyFile = "файл пуст";
inline constexpr std::string_view NotBmp = "это не рисунок BMP";
inline constexpr std::string_view HeaderCutShort = "заголовок обрывается";
inline constexpr std::string_view DataCutShort = "данные обрываются";
inline constexpr std::string_view RunsCutShort = "сжатые данные обрываются";
inline constexpr std::string_view RunsOutsideImage = "сжатые данные выходят за край рисунка";
inline constexpr std::string_view DataInsideHeader = "данные начинаются внутри заголовка";
inline constexpr std::string_view CompressedTopDown = "сжатый рисунок не может храниться сверху вниз";
inline constexpr std::string_view ZeroHeight = "высота рисунка равна нулю";

std::string unknownHeader(std::uint32_t size);
std::string unsupportedCompression(std::string_view name);
std::string unknownCompression(std::uint32_t code);
std::string invalidBitCount(unsigned bits);
std::string compressionNeedsBitCount(std::string_view compression, unsigned needed, unsigned found);
std::string masksNeedBitCount(unsigned found);
std::string invalidPlanes(unsigned planes);
std::string invalidWidth(std::int64_t width);
std::string invalidMask(std::uint32_t mask);
std::string tooLarge(std::int64_t width, std::int64_t height);

} // namespace reason

} // namespace app::texts
