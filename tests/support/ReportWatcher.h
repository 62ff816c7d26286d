#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Watches for the program's error reports (modal message boxes), records their caption and text, and
// closes each one after holdMilliseconds, as a user pressing OK would.
class ReportWatcher : public QObject {
    Q_OBJECT

public:
    explicit ReportWatcher(int holdMilliseconds = 0);

    QStringList texts;
    QStringList captions;

private:
    void poll();

    QTimer poller_;
    QElapsedTimer openFor_;
    QObject* current_ = nullptr;
    int holdMilliseconds_;
};
