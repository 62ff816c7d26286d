// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap/BitmapReader.h"

#include "bitmap/BitmapLayout.h"
#include "bitmap/BitmapPixels.h"
#include "bitmap/FrameFile.h"
#include "bitmap/ReadError.h"

#include <algorithm>

namespace bitmap {

namespace {

// Loads a bitmap from a file or from memory through one shared template, which needs only a readAt
// from its source. The head is read first and gives the layout; the layout then says where the
// pixel data lies and how much to ask for. Both sources return fewer bytes than asked, or none,
// when the data ends early, so the loader judges the length itself.
class MemorySource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes)
        : bytes_(bytes)
    {
    }
    std::span<const std::uint8_t> readAt(std::uint64_t offset, std::size_t count, std::vector<std::uint8_t>&) const
    {
        if (offset >= bytes_.size())
            return {};
        const auto start = static_cast<std::size_t>(offset);
        return bytes_.subspan(start, std::min(count, bytes_.size() - start));
    }

private:
    std::span<const std::uint8_t> bytes_;
};

} // namespace

const Image& BitmapReader::read(const std::filesystem::path& file)
{
    FrameFile source(file);
    return load(source, file);
}

const Image& BitmapReader::decode(std::span<const std::uint8_t> bytes, const std::filesystem::path& name)
{
    MemorySource source(bytes);
    return load(source, name);
}

template <class Source> const Image& BitmapReader::load(Source& source, const std::filesystem::path& name)
{
    using namespace bitmap;
    bytesRead_ = 0;
    try {
        const std::span<const std::uint8_t> head = source.readAt(0, HeadBytes, head_);
        bytesRead_ += head.size();
        const Layout layout = readLayout(head);
        // A sparse or endless file costs only what its header says the picture needs.
        const std::span<const std::uint8_t> data
            = source.readAt(layout.pixelOffset, static_cast<std::size_t>(layout.pixelBytes), data_);
        bytesRead_ += data.size();
        const bool rows = layout.encoding == Encoding::Rows;
        // Only plain rows have an exact size. For run-length data pixelBytes is an upper bound, so
        // a shorter span is normal and checkRuns decides whether the stream is complete.
        if (rows && data.size() < layout.pixelBytes)
            refuse(Fault::DataCutShort);
        if (!rows)
            checkRuns(layout, data);

        // Every check is behind: the picture changes only now, and only into a whole one.
        image_.pixels.resize(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height));
        if (rows)
            decodeRows(layout, data, image_);
        else
            paintRuns(layout, data, image_);
        image_.width = layout.width;
        image_.height = layout.height;
    } catch (const Defect& defect) {
        // The checks know no file name, so it is joined to the failure here. A ReadError thrown by
        // FrameFile already carries its path and passes this handler by.
        throw ReadError(name, defect.failure);
    }
    return image_;
}

} // namespace bitmap
