#include "ui/Fonts.h"

#include <QFont>
#include <QStringList>

namespace gui {

void installFontFallbacks()
{
    // Liberation Sans first: its widths are closest to the faces the layouts were drawn for.
    const QStringList cyrillicFaces = { "Liberation Sans", "DejaVu Sans", "Noto Sans", "FreeSans" };
    for (const char* windowsFace : { "Tahoma", "MS Sans Serif" })
        QFont::insertSubstitutions(windowsFace, cyrillicFaces);
}

} // namespace gui
