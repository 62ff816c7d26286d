// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Accelerators.h"

#include "app/Accelerators.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qt {

namespace {

// Marks one group of sibling actions: collects their captions without separators, passes them
// together to app::withAccelerators and writes the results back. named and captions grow in step,
// so marked must keep their order and length. assignAccelerators applies this to the titles, then
// to each title's items.
void applyTo(const QList<QAction*>& siblings)
{
    QList<QAction*> named;
    std::vector<std::string> captions;
    for (QAction* action : siblings) {
        if (action->isSeparator())
            continue;
        named.append(action);
        captions.push_back(action->text().toStdString());
    }
    const std::vector<std::string> marked = app::withAccelerators(captions);
    for (qsizetype i = 0; i < named.size(); ++i)
        named[i]->setText(QString::fromStdString(marked[static_cast<std::size_t>(i)]));
}

} // namespace

void assignAccelerators(QMenuBar& menuBar)
{
    applyTo(menuBar.actions());
    // Goes one level down; items inside submenus keep their captions.
    for (QAction* title : menuBar.actions())
        if (QMenu* menu = title->menu())
            applyTo(menu->actions());
}

} // namespace qt
