#include "ui/Fonts.h"

#include <QFont>
#include <QStringList>

namespace gui {

void installFontFallbacks()
{
    const QStringList cyrillicFaces = { "DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans" };
    for (const char* windowsFace : { "Tahoma", "MS Sans Serif" })
        QFont::insertSubstitutions(windowsFace, cyrillicFaces);
}

} // namespace gui
