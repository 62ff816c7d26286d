// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>

// Why the reader refused a picture, as values: the reader words nothing for the user, the front ends' shared
// layer does, so a message can change without touching the decoder.
namespace bitmap {

// How far the reader got.
enum class Stage {
    Opening, // the file was missing, not a regular file, or the system would not open it
    Reading, // the system failed while the file was read
    Decoding, // the bytes are not a picture this reader shows
};

enum class Fault {
    // Opening and reading
    NoSuchFile,
    NotRegularFile,
    System, // Failure::system says what the system reported
    // Decoding
    EmptyFile,
    NotBmp,
    HeaderCutShort,
    DataCutShort,
    RunsCutShort,
    RunsOutsideImage,
    DataInsideHeader,
    CompressedTopDown,
    ZeroHeight,
    UnknownHeader, // headerSize
    UnsupportedCompression, // compression, compressionCode
    UnknownCompression, // compressionCode
    InvalidBitCount, // bits
    CompressionNeedsBitCount, // compression, compressionCode, neededBits, bits
    MasksNeedBitCount, // bits
    InvalidPlanes, // planes
    InvalidWidth, // width
    InvalidMask, // mask
    TooLarge, // width, height (rows, whichever way they are stored)
};

// The compression methods a refusal can name.
enum class Compression { None, Rle8, Rle4, Huffman, Rle24, Jpeg, Png };

// A refusal and the numbers its fault concerns; fields the fault does not concern stay at zero.
struct Failure {
    Stage stage = Stage::Decoding;
    Fault fault = Fault::NotBmp;
    std::error_code system = {};
    std::uint32_t headerSize = 0;
    Compression compression = Compression::None;
    std::uint32_t compressionCode = 0;
    unsigned bits = 0;
    unsigned neededBits = 0;
    unsigned planes = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t mask = 0;

    bool operator==(const Failure&) const = default;
};

// The file's name as every message shows it: between straight quotes, with the system's separators, in UTF-8.
std::string quoted(const std::filesystem::path& file);

// The technical names, in English, for logs and test output.
const char* nameOf(Stage stage);
const char* nameOf(Fault fault);
const char* nameOf(Compression compression);
// The reason alone, with its numbers, e.g. "bit count 2 is not 1, 4, 8, 16, 24 or 32".
std::string describe(const Failure& failure);

// Inline, so that only what prints a failure, such as a test, links the C++ library's streams: in the Windows
// program they would bring in their locales, a tenth of its file.
inline std::ostream& operator<<(std::ostream& out, const Failure& failure)
{
    return out << nameOf(failure.stage) << ' ' << nameOf(failure.fault) << ": " << describe(failure);
}

// What the reader throws: the file (or the name given to a picture in memory) and why. what() is a technical
// text in English naming both; the words the user reads come from the shared layer.
class ReadError : public std::runtime_error {
public:
    ReadError(const std::filesystem::path& file, const Failure& failure);

    const std::filesystem::path& file() const { return file_; }
    const Failure& failure() const { return failure_; }

private:
    std::filesystem::path file_;
    Failure failure_;
};

} // namespace bitmap
