// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Inflate.h"

#include <stdexcept>
#include <zlib.h>

namespace win32 {

// Inflates a gzip stream from memory into a vector that grows by 256 KiB a pass, until zlib
// reports something other than Z_OK.
std::vector<std::uint8_t> gunzip(std::span<const std::uint8_t> stream)
{
    z_stream z {};
    // 16 on top of the largest window: a gzip header and trailer around the deflated data.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        throw std::logic_error("zlib cannot start inflating");
    std::vector<std::uint8_t> bytes;
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    int result = Z_OK;
    while (result == Z_OK) {
        const std::size_t done = bytes.size();
        bytes.resize(done + 256 * 1024);
        z.next_out = bytes.data() + done;
        z.avail_out = static_cast<uInt>(bytes.size() - done);
        result = inflate(&z, Z_NO_FLUSH);
        // Drops the room zlib left unused: 300 KiB of data fill the first pass, and the second
        // keeps 44 KiB of its 256.
        bytes.resize(bytes.size() - z.avail_out);
    }
    // Before the check, so that the throw below does not leak zlib's state.
    inflateEnd(&z);
    // A stream cut short ends here too: with no input left, zlib makes no progress and returns
    // Z_BUF_ERROR.
    if (result != Z_STREAM_END)
        throw std::logic_error("A compressed resource of the program is damaged");
    return bytes;
}

} // namespace win32
