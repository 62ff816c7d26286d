// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Unit1.h"
#include "support/qt/FrameFolder.h"
#include "support/qt/ReportWatcher.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// A long run at the fastest speed must not leak memory or file handles.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void longRunKeepsResourcesFlat();
};

namespace {

long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : -1;
}

qsizetype openFiles()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

// Ticks called directly, with the events a real tick leaves (painting) handled after each.
void tick(TForm1& form, int count)
{
    for (int i = 0; i < count; ++i) {
        form.Timer1Timer();
        QCoreApplication::processEvents();
    }
}

} // namespace

void SoakTest::longRunKeepsResourcesFlat()
{
#if defined(__SANITIZE_ADDRESS__)
    // Here every tick is many times slower. A tenth of the run serves the leak checker, which judges what is
    // left at exit, and the count of open files.
    constexpr int WarmUp = 200, Ticks = 2000;
#else
    constexpr int WarmUp = 2000, Ticks = 20000;
#endif
    QtFrameFolder folder;
    folder.writeFrames(0, 8);
    TForm1 form(folder.executableDir());
    form.show();
    ReportWatcher watcher;
    form.N2Click();
    form.Button1Click();
    // The clock waits, so only the counted ticks run and the frame reached can be checked.
    form.Button6Click();
    QCOMPARE(form.clock().interval(), 60);

    tick(form, WarmUp);
    const long residentBefore = residentBytes();
    const qsizetype filesBefore = openFiles();
    tick(form, Ticks - WarmUp);
    const long grown = residentBytes() - residentBefore;

    QCOMPARE(watcher.texts, QStringList());
    QCOMPARE(form.playbackState().Frame, Ticks % 8 + 1);
    QCOMPARE(openFiles(), filesBefore);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer holds freed memory in quarantine, so resident memory means nothing here; its leak "
          "checker covers leaks in this build");
#endif
    QVERIFY2(residentBefore > 0, "no resident memory figure in /proc/self/statm");
    QVERIFY2(grown < 1024 * 1024, qPrintable(QStringLiteral("resident memory grew by %1 bytes").arg(grown)));
}

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
