#pragma once

#include <QImage>
#include <QString>

namespace gui {

// Reads and decodes a bitmap file anew, with the decoder its extension names. Throws std::runtime_error
// naming the file when it cannot be opened, is not a regular file, is not a valid bitmap, or its pixel
// data is cut short.
QImage loadBitmap(const QString& path);

} // namespace gui
