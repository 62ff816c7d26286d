#pragma once

#include <QImage>
#include <QString>

// The frame pictures the build wrote beside the Kestrum executable.
QString picturesDir();
QString framePath(int n);
QImage loadFrame(int n);

// Mean absolute difference of the colour channels, 0 … 255.
double meanDifference(const QImage& a, const QImage& b);
