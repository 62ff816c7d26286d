// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/LabelFit.h"

#include <QLabel>

namespace qt {

// Looks up, by object name, the label of each described control that is not fixed and resizes it,
// so the window's widgets must exist already.
void fitLabels(QWidget& window, const app::WindowDescription& description)
{
    for (const app::Control& control : description.controls) {
        if (control.fit == app::Fit::Fixed)
            continue;
        // Each such control needs a QLabel of its name: the pointer is used unchecked.
        auto* label = window.findChild<QLabel*>(
            QString::fromLatin1(control.name.data(), static_cast<qsizetype>(control.name.size())));
        if (control.fit == app::Fit::Line)
            label->adjustSize();
        else
            label->resize(label->width(), label->heightForWidth(label->width()));
    }
}

} // namespace qt
