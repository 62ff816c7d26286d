#pragma once

#include <QImage>

class TForm1;

// What the main window's picture area holds now, in 32-bit RGB.
QImage shownPicture(const TForm1& form);
