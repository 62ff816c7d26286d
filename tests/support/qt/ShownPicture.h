// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QWidget;

// What the main window's picture area holds now, in 32-bit RGB; a null image if it holds none.
QImage shownPicture(const QWidget& mainWindow);
