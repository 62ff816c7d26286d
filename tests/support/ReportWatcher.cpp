/*
 * A 5 ms timer looks for the active modal message box, records a box that differs from the last
 * one seen, and clicks its OK button once the hold time has passed. Ticks arrive only while an
 * event loop runs, the box's own modal loop included.
 */
#include "ReportWatcher.h"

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
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    if (box != current_) {
        current_ = box;
        texts.append(box->text());
        captions.append(box->windowTitle());
        openFor_.start();
    }
    if (openFor_.elapsed() >= holdMilliseconds_)
        box->button(QMessageBox::Ok)->click();
}
