// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QImage>
#include <QString>

namespace art {

// Edge lengths of the application icon's images, as the desktop's icon theme takes them.
inline constexpr std::array iconSizes { 256, 128, 64, 48, 32, 24, 16 };
// The Windows icon file holds each of these twice, at 256 colours and at 32 bits; Windows scales the 128-pixel
// image where it wants 64, which keeps the program file under its 1 MB.
inline constexpr std::array windowsIconSizes { 256, 128, 48, 32, 24, 16 };

// Throws std::runtime_error naming the file and the reason when it cannot be written.
void saveImage(const QImage& image, const QString& path, const char* format);

// 0.bmp … 68.bmp as 24-bit Windows bitmaps, creating the folder if need be.
void writeFrames(const QString& folder);

// start.bmp, emblem.png and icons/kestrum-<size>.png for every icon size.
void writeAssets(const QString& folder);

} // namespace art
