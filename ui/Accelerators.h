#pragma once

#include <QStringList>

class QMenuBar;

namespace gui {

// Marks one accelerator letter in each caption, distinct among the captions (case-insensitive): the first
// free letter that starts a word, else the first free letter or digit anywhere. Captions keep no '&' of their own.
QStringList withAccelerators(const QStringList& captions);

// Gives the menu titles, and the items of each menu, distinct accelerators among their siblings.
void assignAccelerators(QMenuBar& menuBar);

} // namespace gui
