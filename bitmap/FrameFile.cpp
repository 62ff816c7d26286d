// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap/FrameFile.h"

#include "bitmap/ReadError.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace bitmap {

namespace {

std::FILE* openForReading(const std::filesystem::path& path)
{
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rbe"); // e: not inherited by any child process
#endif
}

// The size of the file as opened; negative where the system cannot tell.
std::int64_t sizeOf(std::FILE* file)
{
#ifdef _WIN32
    return _filelengthi64(_fileno(file));
#else
    struct stat info;
    return fstat(fileno(file), &info) == 0 ? std::int64_t { info.st_size } : -1;
#endif
}

int seek(std::FILE* file, std::uint64_t offset)
{
#ifdef _WIN32
    return _fseeki64(file, static_cast<long long>(offset), SEEK_SET);
#else
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET);
#endif
}

#ifdef _WIN32
// std::filesystem::status would serve here too, but linked statically it brings the C++ library's file streams,
// and their locales, into the Windows program: a sixth of its file.
std::filesystem::file_type typeOf(const std::filesystem::path& path, std::error_code& error)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return std::filesystem::file_type::not_found;
        error = code == ERROR_ACCESS_DENIED ? std::make_error_code(std::errc::permission_denied)
                                            : std::error_code(static_cast<int>(code), std::system_category());
        return std::filesystem::file_type::unknown;
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return std::filesystem::file_type::directory;
    return std::filesystem::file_type::regular;
}
#else
std::filesystem::file_type typeOf(const std::filesystem::path& path, std::error_code& error)
{
    return std::filesystem::status(path, error).type();
}
#endif

[[noreturn]] void refuse(const std::filesystem::path& path, Stage stage, Fault fault, std::error_code system = {})
{
    throw ReadError(path, { .stage = stage, .fault = fault, .system = system });
}

// What the C library's last call left in errno.
[[noreturn]] void refuseForTheSystem(const std::filesystem::path& path, Stage stage)
{
    refuse(path, stage, Fault::System, std::error_code(errno, std::generic_category()));
}

} // namespace

FrameFile::FrameFile(const std::filesystem::path& path)
    : path_(path)
{
    std::error_code error;
    const std::filesystem::file_type type = typeOf(path, error);
    if (type == std::filesystem::file_type::not_found)
        refuse(path, Stage::Opening, Fault::NoSuchFile);
    if (error)
        refuse(path, Stage::Opening, Fault::System, error);
    if (type != std::filesystem::file_type::regular)
        refuse(path, Stage::Opening, Fault::NotRegularFile);
    file_.reset(openForReading(path));
    if (!file_)
        refuseForTheSystem(path, Stage::Opening);
    const std::int64_t size = sizeOf(file_.get());
    if (size < 0)
        refuseForTheSystem(path, Stage::Reading);
    size_ = static_cast<std::uint64_t>(size);
    // Reads go straight into the caller's buffer, without a copy through the C library's own.
    std::setvbuf(file_.get(), nullptr, _IONBF, 0);
}

std::span<const std::uint8_t> FrameFile::readAt(
    std::uint64_t offset, std::size_t count, std::vector<std::uint8_t>& buffer)
{
    // A header may claim far more than the file holds; the buffer is not made larger than the file.
    count = offset >= size_ ? 0 : static_cast<std::size_t>(std::min<std::uintmax_t>(count, size_ - offset));
    if (buffer.size() < count)
        buffer.resize(count);
    if (seek(file_.get(), offset) != 0)
        refuseForTheSystem(path_, Stage::Reading);
    const std::size_t got = std::fread(buffer.data(), 1, count, file_.get());
    if (std::ferror(file_.get()))
        refuseForTheSystem(path_, Stage::Reading);
    return { buffer.data(), got };
}

} // namespace bitmap
