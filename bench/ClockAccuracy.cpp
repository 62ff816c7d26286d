// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockFigures.h"
#include "qt/PictureArea.h"
#include "qt/Unit1.h"
#include "support/qt/FrameFolder.h"

#include <functional>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

// Plays Show all at each speed and records when each frame reaches the picture area, then records as many
// timeouts of a bare coarse QTimer at the same interval. Prints one "name value" line per figure.
namespace {

constexpr int ShowAllFrames = 66;

QElapsedTimer sinceStart;

double now()
{
    return static_cast<double>(sinceStart.nsecsElapsed()) / 1e6;
}

void runUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    loop.exec();
}

// Records each new picture as it is painted.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(qt::PictureArea& area)
        : area_(area)
    {
        area.installEventFilter(this);
    }

    std::vector<double> times;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &area_ && event->type() == QEvent::Paint && area_.picture().cacheKey() != shown_) {
            shown_ = area_.picture().cacheKey();
            times.push_back(now());
        }
        return false;
    }

private:
    qt::PictureArea& area_;
    qint64 shown_ = 0;
};

void measureProgram(TForm1& form, void (TForm1::*speed)(), int interval)
{
    PaintRecorder recorder(*form.findChild<qt::PictureArea*>(QStringLiteral("Image1")));
    (form.*speed)();
    form.Button5Click();
    const double started = now();
    // The first picture painted is the still that precedes every run.
    runUntil([&] { return !form.clock().isActive() && recorder.times.size() > ShowAllFrames; });
    std::vector<double> times { started };
    times.insert(times.end(), recorder.times.end() - ShowAllFrames, recorder.times.end());
    printClockFigures("program", interval, times);
}

void measureCoarseTimer(int interval)
{
    QTimer timer;
    timer.setTimerType(Qt::CoarseTimer);
    timer.setInterval(interval);
    std::vector<double> times;
    QObject::connect(&timer, &QTimer::timeout, [&] { times.push_back(now()); });
    timer.start();
    times.push_back(now());
    runUntil([&] { return times.size() > ShowAllFrames; });
    times.resize(ShowAllFrames + 1);
    printClockFigures("coarse_qtimer", interval, times);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    sinceStart.start();
    QtFrameFolder folder;
    folder.writeFrames(0, 68);
    TForm1 form(folder.executableDir());
    form.show();
    measureProgram(form, &TForm1::N2Click, 60);
    measureProgram(form, &TForm1::N3Click, 100);
    measureProgram(form, &TForm1::N4Click, 200);
    for (int interval : { 60, 100, 200 })
        measureCoarseTimer(interval);
    return 0;
}
