// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// The frame pictures the build wrote beside the Kestrum executable, the committed assets, and ways
// to look into them.
QString picturesDir();
QString framePath(int n);
QImage loadFrame(int n);
QString assetPath(const QString& name);

QByteArray readAll(const QString& path);
// An unsigned little-endian number of `size` bytes at `at`, as in bitmap and icon headers.
int littleEndian(const QByteArray& bytes, int at, int size);

// Mean absolute difference of the colour and alpha channels, 0 … 255.
double meanDifference(const QImage& a, const QImage& b);

// Whether a pixel has nearly the given colour: the differences of its channels add up to less than
// `tolerance`.
bool nearColour(QRgb pixel, const QColor& colour, int tolerance = 30);
// Whether a pixel shows water of any shade the pictures use: clearly blue.
bool isWater(QRgb pixel);
