// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Watches for the program's error reports (modal message boxes), records them, and closes each one after
// holdMilliseconds, as a user pressing OK would. A report's modal loop runs inside whatever the test is
// waiting in, so anything to be done while a report is open goes into beforeClosing.
class ReportWatcher : public QObject {
    Q_OBJECT

public:
    explicit ReportWatcher(int holdMilliseconds = 0);

    QStringList texts;
    QStringList captions;
    // Whether each report was a critical box with a single OK button.
    QList<bool> criticalWithOk;
    // More than one means a report opened while another was still open.
    int mostOpenAtOnce = 0;
    std::function<void()> beforeClosing;

private:
    void poll();

    QTimer poller_;
    QElapsedTimer openFor_;
    QObject* current_ = nullptr;
    int holdMilliseconds_;
};
