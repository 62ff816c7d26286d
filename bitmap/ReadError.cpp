// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap/ReadError.h"

#include "bitmap/BitmapLimits.h"

#include <cstdio>

namespace bitmap {

namespace {

// Turns a Failure into English technical text. The ReadError constructor calls message, which
// picks the sentence by stage, adds the path from quoted and ends with the reason from describe.
// describe chooses its words by fault, taking names from nameOf and masks from hex, so a reason
// reads the same alone as inside what(). No function here keeps state; the ReadError holds the
// path and the Failure beside the finished text.
std::string message(const std::filesystem::path& file, const Failure& failure)
{
    switch (failure.stage) {
    case Stage::Opening:
        return "Cannot open " + quoted(file) + ": " + describe(failure);
    case Stage::Reading:
        return "Cannot read " + quoted(file) + ": " + describe(failure);
    // Decoding leaves the switch for the last return, so there is no default label and a compiler
    // that warns about unhandled enumerators can point out a stage added later. The other switches
    // here are built the same way.
    case Stage::Decoding:
        break;
    }
    return quoted(file) + " is not a valid bitmap: " + describe(failure);
}

// Pads to eight digits, so 0xF0F shows as 0x00000F0F. Prefix, digits and terminator take 11 of the
// 16 characters.
std::string hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

} // namespace

std::string quoted(const std::filesystem::path& file)
{
    // make_preferred changes the path it is called on, hence the copy. On Windows a/5.bmp becomes
    // a\5.bmp.
    std::filesystem::path shown = file;
    const std::u8string text = shown.make_preferred().u8string();
    // u8string holds char8_t, which std::string does not take directly, so the bytes are copied
    // one by one.
    return '"' + std::string(text.begin(), text.end()) + '"';
}

// Returns string literals, which live as long as the program, so callers have nothing to free.
const char* nameOf(Stage stage)
{
    switch (stage) {
    case Stage::Opening:
        return "Opening";
    case Stage::Reading:
        return "Reading";
    case Stage::Decoding:
        break;
    }
    return "Decoding";
}

const char* nameOf(Fault fault)
{
    switch (fault) {
    case Fault::NoSuchFile:
        return "NoSuchFile";
    case Fault::NotRegularFile:
        return "NotRegularFile";
    case Fault::System:
        return "System";
    case Fault::EmptyFile:
        return "EmptyFile";
    case Fault::NotBmp:
        return "NotBmp";
    case Fault::HeaderCutShort:
        return "HeaderCutShort";
    case Fault::DataCutShort:
        return "DataCutShort";
    case Fault::RunsCutShort:
        return "RunsCutShort";
    case Fault::RunsOutsideImage:
        return "RunsOutsideImage";
    case Fault::DataInsideHeader:
        return "DataInsideHeader";
    case Fault::CompressedTopDown:
        return "CompressedTopDown";
    case Fault::ZeroHeight:
        return "ZeroHeight";
    case Fault::UnknownHeader:
        return "UnknownHeader";
    case Fault::UnsupportedCompression:
        return "UnsupportedCompression";
    case Fault::UnknownCompression:
        return "UnknownCompression";
    case Fault::InvalidBitCount:
        return "InvalidBitCount";
    case Fault::CompressionNeedsBitCount:
        return "CompressionNeedsBitCount";
    case Fault::MasksNeedBitCount:
        return "MasksNeedBitCount";
    case Fault::InvalidPlanes:
        return "InvalidPlanes";
    case Fault::InvalidWidth:
        return "InvalidWidth";
    case Fault::InvalidMask:
        return "InvalidMask";
    case Fault::TooLarge:
        break;
    }
    return "TooLarge";
}

const char* nameOf(Compression compression)
{
    switch (compression) {
    case Compression::None:
        return "none";
    case Compression::Rle8:
        return "RLE8";
    case Compression::Rle4:
        return "RLE4";
    case Compression::Huffman:
        return "Huffman";
    case Compression::Rle24:
        return "RLE24";
    case Compression::Jpeg:
        return "JPEG";
    case Compression::Png:
        break;
    }
    return "PNG";
}

// Reads just the fields the fault concerns, so whoever fills the Failure must set them: a number
// left at zero is printed as 0.
std::string describe(const Failure& failure)
{
    const auto number = [](auto value) { return std::to_string(value); };
    switch (failure.fault) {
    case Fault::NoSuchFile:
        return "no such file";
    case Fault::NotRegularFile:
        return "not a regular file";
    case Fault::System:
        return failure.system.message();
    case Fault::EmptyFile:
        return "the file is empty";
    case Fault::NotBmp:
        return "not a BMP file";
    case Fault::HeaderCutShort:
        return "the header is cut short";
    case Fault::DataCutShort:
        return "the pixel data is cut short";
    case Fault::RunsCutShort:
        return "the run-length data is cut short";
    case Fault::RunsOutsideImage:
        return "the run-length data goes outside the picture";
    case Fault::DataInsideHeader:
        return "the pixel data starts inside the header";
    case Fault::CompressedTopDown:
        return "a compressed picture cannot be stored top down";
    case Fault::ZeroHeight:
        return "the height is zero";
    case Fault::UnknownHeader:
        return "unknown header of " + number(failure.headerSize) + " bytes";
    case Fault::UnsupportedCompression:
        // nameOf gives a const char*, and two of those cannot be joined with +; making the first a
        // std::string lets the chain build.
        return std::string(nameOf(failure.compression)) + " compression (" + number(failure.compressionCode)
            + ") is not supported";
    case Fault::UnknownCompression:
        return "unknown compression " + number(failure.compressionCode);
    case Fault::InvalidBitCount:
        return "invalid bit count " + number(failure.bits);
    case Fault::CompressionNeedsBitCount:
        // Rle8 with neededBits 8 and bits 4 gives "RLE8 compression needs 8 bits per pixel, not
        // 4".
        return std::string(nameOf(failure.compression)) + " compression needs " + number(failure.neededBits)
            + " bits per pixel, not " + number(failure.bits);
    case Fault::MasksNeedBitCount:
        return "bit fields need 16 or 32 bits per pixel, not " + number(failure.bits);
    case Fault::InvalidPlanes:
        return number(failure.planes) + " planes, not 1";
    case Fault::InvalidWidth:
        return "width " + number(failure.width) + " is not above zero";
    case Fault::InvalidMask:
        return "bit mask " + hex(failure.mask) + " is not contiguous";
    case Fault::TooLarge:
        break;
    }
    // Shifting by 20 divides by 1,048,576, turning bytes into MiB, rounded down.
    return number(failure.width) + " x " + number(failure.height) + " is over the bound of " + number(MaxSide)
        + " pixels a side and " + number(MaxPixelBytes >> 20) + " MiB a picture";
}

// The base class is built before file_ and failure_, so message must take the parameters, not the
// members.
ReadError::ReadError(const std::filesystem::path& file, const Failure& failure)
    : std::runtime_error(message(file, failure))
    , file_(file)
    , failure_(failure)
{
}

} // namespace bitmap
