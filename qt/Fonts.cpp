// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace qt {

void installFontFallbacks()
{
    // Liberation Sans first: its widths are closest to the faces the layouts were drawn for.
    const QStringList cyrillicFaces = { "Liberation Sans", "DejaVu Sans", "Noto Sans", "FreeSans" };
    for (const char* windowsFace : { "Tahoma", "MS Sans Serif" })
        QFont::insertSubstitutions(windowsFace, cyrillicFaces);
    // Pop-up menus and message boxes are drawn in the desktop's default font, not in one the layouts ask for: they
    // keep its size and take the same stand-in face.
    QFont general = QApplication::font();
    general.setFamilies(cyrillicFaces);
    QApplication::setFont(general);
}

} // namespace qt
