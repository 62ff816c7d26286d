// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/ReportWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

ReportWatcher::ReportWatcher(int holdMilliseconds)
    : holdMilliseconds_(holdMilliseconds)
{
    connect(&poller_, &QTimer::timeout, this, &ReportWatcher::poll);
    poller_.start(5);
}

void ReportWatcher::poll()
{
    // Counted on every tick, before the early return below. topLevelWidgets lists hidden boxes as
    // well, hence the visibility test.
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        open += qobject_cast<QMessageBox*>(window) && window->isVisible();
    mostOpenAtOnce = std::max(mostOpenAtOnce, open);

    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    // A box is seen on many ticks while it is held open, but recorded only on the first.
    if (box != current_) {
        current_ = box;
        texts.append(box->text());
        captions.append(box->windowTitle());
        criticalWithOk.append(box->icon() == QMessageBox::Critical && box->buttons().size() == 1
            && box->standardButtons() == QMessageBox::Ok);
        openFor_.start();
    }
    // With a hold of 0, a box is closed on the same tick that records it. The callback runs before
    // the click, while the report is still on screen.
    if (openFor_.elapsed() >= holdMilliseconds_) {
        if (beforeClosing)
            beforeClosing();
        box->button(QMessageBox::Ok)->click();
        // The next report may reuse this one's address.
        current_ = nullptr;
    }
}
