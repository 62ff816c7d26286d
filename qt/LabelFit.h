// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowDescription.h"

#include <QWidget>

namespace qt {

// The window's labels grow to show their whole text in whatever font stands in on this system, keeping their
// top-left corner, each as the description says: on one line, or wrapped at its width.
void fitLabels(QWidget& window, const app::WindowDescription& description);

} // namespace qt
