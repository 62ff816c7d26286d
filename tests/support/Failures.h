// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bitmap/ReadError.h"

#include <cstdint>
#include <system_error>

// The reader's failures as the tests expect them, each with just the numbers its fault concerns.
namespace failures {

inline bitmap::Failure opening(bitmap::Fault fault)
{
    return { .stage = bitmap::Stage::Opening, .fault = fault };
}

inline bitmap::Failure systemFailure(bitmap::Stage stage, std::errc error)
{
    return { .stage = stage, .fault = bitmap::Fault::System, .system = std::make_error_code(error) };
}

// A fault of the bytes, with no numbers.
inline bitmap::Failure decoding(bitmap::Fault fault)
{
    return { .fault = fault };
}

inline bitmap::Failure unsupported(bitmap::Compression compression, std::uint32_t code)
{
    return { .fault = bitmap::Fault::UnsupportedCompression, .compression = compression, .compressionCode = code };
}

inline bitmap::Failure needsBits(bitmap::Compression compression, std::uint32_t code, unsigned needed, unsigned found)
{
    return { .fault = bitmap::Fault::CompressionNeedsBitCount,
        .compression = compression,
        .compressionCode = code,
        .bits = found,
        .neededBits = needed };
}

inline bitmap::Failure tooLarge(std::int64_t width, std::int64_t height)
{
    return { .fault = bitmap::Fault::TooLarge, .width = width, .height = height };
}

} // namespace failures
