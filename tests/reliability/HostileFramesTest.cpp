// SPDX-License-Identifier: GPL-3.0-or-later
#include "HostileFrame.h"
#include "qt/Unit1.h"
#include "support/qt/ReportWatcher.h"
#include "support/qt/ShownPicture.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

// Whatever sits in place of a frame, the run reports it once, naming the file, keeps its state and picture,
// and carries on once a good file is back.
class HostileFramesTest : public QObject {
    Q_OBJECT

private slots:
    void tick_data() { addRows(); }
    void tick();
    void scenarioStart_data() { addRows(); }
    void scenarioStart();

private:
    static void addRows();
    static void compareReport(const ReportWatcher& watcher, const QtFrameFolder& folder, int n);
};

void HostileFramesTest::addRows()
{
    // Each report is the whole text the user reads: which file, and why, ending in a full stop where the rule
    // adds one.
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<bool>("opening");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << Hostile::Missing << true << "нет такого файла.";
    QTest::newRow("zero bytes") << Hostile::Empty << false << "файл пуст.";
    QTest::newRow("cut inside the header") << Hostile::CutInHeader << false << "заголовок обрывается.";
    QTest::newRow("pixel data cut short") << Hostile::PixelsCutShort << false << "данные обрываются.";
    QTest::newRow("RLE8 pixel data cut short") << Hostile::RlePixelsCutShort << false << "сжатые данные обрываются.";
    QTest::newRow("random bytes") << Hostile::RandomBytes << false << "это не рисунок BMP.";
    QTest::newRow("PNG named .bmp") << Hostile::Png << false << "это не рисунок BMP.";
    const QString tooLarge = QStringLiteral(
        "размер 100000 × 100000 больше допустимого (не более 16384 точек по стороне и 256 МиБ на рисунок)");
    QTest::newRow("100000 x 100000 header") << Hostile::Huge << false << tooLarge;
    QTest::newRow("100000 x 100000 RLE8 header") << Hostile::HugeRle << false << tooLarge;
    QTest::newRow("negative width") << Hostile::NegativeWidth << false
                                    << "ширина рисунка -600, а должна быть больше нуля.";
    QTest::newRow("directory") << Hostile::Directory << true << "это не обычный файл.";
    QTest::newRow("symbolic link to /dev/zero") << Hostile::DevZeroLink << true << "это не обычный файл.";
    QTest::newRow("named pipe") << Hostile::NamedPipe << true << "это не обычный файл.";
    QTest::newRow("replaced, half written") << Hostile::HalfCopied << false << "данные обрываются.";
}

void HostileFramesTest::compareReport(const ReportWatcher& watcher, const QtFrameFolder& folder, int n)
{
    QFETCH(bool, opening);
    QFETCH(QString, reason);
    const QString file = u'"' + QDir::toNativeSeparators(folder.framePath(n)) + u'"';
    const QString expected = opening ? QStringLiteral("Не удаётся открыть файл %1: %2").arg(file, reason)
                                     : QStringLiteral("Файл %1 — неверный рисунок: %2").arg(file, reason);
    QCOMPARE(watcher.texts, QStringList { expected });
}

void HostileFramesTest::tick()
{
    QFETCH(Hostile, kind);
    QtFrameFolder folder;
    folder.writeFrames(0, 8);
    TForm1 form(folder.executableDir());
    form.show();
    ReportWatcher watcher;
    form.Button1Click();
    // A full loop first, so the frame that turns bad has already played.
    for (int i = 0; i < 8 + 3; ++i)
        form.Timer1Timer();

    makeHostile(folder, 4, kind);
    const playback::PlaybackState before = form.playbackState();
    const QImage picture = shownPicture(form);
    // The clock itself delivers the failing tick, as only then is a second tick held back while the report is
    // open. The run is paused from inside the report, so that no later tick repeats it before the checks.
    bool clockRanDuringReport = false;
    watcher.beforeClosing = [&] {
        clockRanDuringReport = form.clock().isActive();
        form.Button6Click();
    };
    QTRY_COMPARE_WITH_TIMEOUT(watcher.texts.size(), 1, 5000);
    compareReport(watcher, folder, 4);
    QVERIFY(form.playbackState() == before);
    QCOMPARE(shownPicture(form), picture);
    QVERIFY(clockRanDuringReport);

    restoreFrame(folder, 4);
    form.Button6Click();
    form.Timer1Timer();
    QCOMPARE(watcher.texts.size(), 1);
    QCOMPARE(form.playbackState().Frame, 5);
    QCOMPARE(shownPicture(form).pixelColor(300, 200), QtFrameFolder::frameColour(4));
}

void HostileFramesTest::scenarioStart()
{
    QFETCH(Hostile, kind);
    QtFrameFolder folder;
    folder.writeFrames(0, 8);
    TForm1 form(folder.executableDir());
    form.show();
    ReportWatcher watcher;
    form.Button1Click();
    for (int i = 0; i < 3; ++i)
        form.Timer1Timer();

    makeHostile(folder, 1, kind);
    const playback::PlaybackState before = form.playbackState();
    const QImage picture = shownPicture(form);
    form.Button3Click();
    compareReport(watcher, folder, 1);
    QVERIFY(form.playbackState() == before);
    QCOMPARE(shownPicture(form), picture);
    QVERIFY(!form.clock().isActive());
    QVERIFY(form.findChild<QPushButton*>(QStringLiteral("Button6"))->isEnabled());

    restoreFrame(folder, 1);
    form.Button3Click();
    QCOMPARE(watcher.texts.size(), 1);
    QCOMPARE(form.playbackState().Mode, playback::Mode::smCoverEjection);
    QCOMPARE(form.playbackState().Frame, 9);
    QVERIFY(form.clock().isActive());
    QCOMPARE(shownPicture(form).pixelColor(300, 200), QtFrameFolder::frameColour(1));
}

QTEST_MAIN(HostileFramesTest)
#include "HostileFramesTest.moc"
