// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QImage>
#include <QString>

namespace art {

// Edge lengths of the application icon's images.
inline constexpr std::array iconSizes { 256, 128, 48, 32, 24, 16 };

// Throws std::runtime_error naming the file and the reason when it cannot be written.
void saveImage(const QImage& image, const QString& path, const char* format);

// 0.bmp … 68.bmp as 24-bit Windows bitmaps, creating the folder if need be.
void writeFrames(const QString& folder);

// start.bmp, emblem.png and icons/kestrum-<size>.png for every icon size.
void writeAssets(const QString& folder);

} // namespace art
