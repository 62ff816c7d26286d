// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accelerators.h"

#include "common/Accelerators.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace gui {

namespace {

// Separators are left out of both lists, so named[i] and captions[i] belong to the same action and
// the marked captions can be written back by index.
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
    const std::vector<std::string> marked = common::withAccelerators(captions);
    for (qsizetype i = 0; i < named.size(); ++i)
        named[i]->setText(QString::fromStdString(marked[static_cast<std::size_t>(i)]));
}

} // namespace

// The titles form one set and each menu another, so a letter may recur in different menus. Menus
// nested deeper are not visited.
void assignAccelerators(QMenuBar& menuBar)
{
    applyTo(menuBar.actions());
    for (QAction* title : menuBar.actions())
        if (QMenu* menu = title->menu())
            applyTo(menu->actions());
}

} // namespace gui
