// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ErrorReport.h"

#include "MainWindowFixture.h"
#include "support/qt/ReportWatcher.h"

#include <QApplication>
#include <QDir>
#include <QTest>

// Checks the error reports a user sees when picture files are missing, using a real main window
// and a temporary set of frames. A ReportWatcher collects the text of each message box and closes
// it, so that tests can go on without a user. The tests cover commands that fail at once, runs
// that meet a missing frame while the clock ticks, and when a repeated failure is reported again.
class ErrorReportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

private slots:
    // No frames are written here, so each test starts without pictures and adds the ones it needs.
    void init() { f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f.reset(); }

    void withoutPicturesEveryLoadingCommandReportsTheMissingFile_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("missingFrame");
        // The frame is the first picture the control loads: 0 for the two stop controls, Button2
        // and N5, and 1 for those that start a run.
        const struct {
            const char* control;
            int frame;
        } rows[] = { { "Button1", 1 }, { "Button2", 0 }, { "Button3", 1 }, { "Button4", 1 }, { "Button5", 1 },
            { "N6", 1 }, { "N5", 0 }, { "N7", 1 }, { "N8", 1 }, { "N9", 1 } };
        for (const auto& row : rows)
            QTest::newRow(row.control) << QString(row.control) << row.frame;
    }

    void withoutPicturesEveryLoadingCommandReportsTheMissingFile()
    {
        QFETCH(QString, control);
        QFETCH(int, missingFrame);
        f->form->show();
        ReportWatcher reports;
        // Kept in a variable because constData points into it; the bytes of a temporary would be
        // gone by the time the name is looked up.
        const QByteArray name = control.toLatin1();
        if (control.startsWith("Button"))
            QTest::mouseClick(f->button(name.constData()), Qt::LeftButton);
        else
            f->action(name.constData())->trigger();

        QCOMPARE(reports.texts.size(), 1);
        const QString text = reports.texts.first();
        QVERIFY2(text.contains(QDir::toNativeSeparators(f->frames.framePath(missingFrame))), qPrintable(text));
        QVERIFY2(text.endsWith(u'.'), qPrintable(text));
        QCOMPARE(reports.captions.first(), qt::applicationTitle());
        QVERIFY(reports.criticalWithOk.first());

        // A command that fails on its first picture must leave everything as it was at the start:
        // nothing shown, clock off, pause disabled and a default state.
        QCOMPARE(f->shownFrame(), -1);
        QVERIFY(!f->form->clock().isActive());
        QVERIFY(!f->button("Button6")->isEnabled());
        QCOMPARE(f->form->playbackState(), playback::PlaybackState {});
    }

    void missingFrameGivesOneReportAndTheRunContinuesFromItOnceItIsBack()
    {
        f->frames.writeFrames(0, 8);
        f->frames.removeFrame(3);
        f->form->show();
        // Held open for many ticks of the fastest clock, the frame still missing: none of them may open a
        // second report. The state must wait at the missing frame meanwhile.
        ReportWatcher reports(600);
        // Starting at -1 makes the checks below fail if the callback never runs.
        int frameWhileOpen = -1, shownWhileOpen = -1;
        // Reads the state while the report is still open, then puts frame 3 back so that the run
        // can pass it.
        reports.beforeClosing = [&] {
            frameWhileOpen = f->form->playbackState().Frame;
            shownWhileOpen = f->shownFrame();
            f->frames.writeFrame(3);
        };
        f->action("N2")->trigger();
        f->action("N6")->trigger();

        // Frame 5 can only appear after the restored frame 3 and frame 4 have been shown.
        QTRY_COMPARE_WITH_TIMEOUT(f->shownFrame(), 5, 5000);
        QCOMPARE(reports.texts.size(), 1);
        QCOMPARE(reports.mostOpenAtOnce, 1);
        QVERIFY(reports.texts.first().contains(QDir::toNativeSeparators(f->frames.framePath(3))));
        QCOMPARE(frameWhileOpen, 3);
        QCOMPARE(shownWhileOpen, 2);
        QVERIFY(f->form->clock().isActive());
    }

    void frameThatStaysMissingIsReportedOnceAndTheUserIsInControlAfterOk()
    {
        // A run shows frame 1 and then fails on 2. Frame 0 is there for the stop button used at
        // the end.
        f->frames.writeFrames(0, 1);
        f->form->show();
        ReportWatcher reports(300);
        f->action("N2")->trigger();
        f->action("N6")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(reports.texts.size(), 1, 5000);
        QVERIFY(reports.texts.first().contains(QDir::toNativeSeparators(f->frames.framePath(2))));

        // Many ticks of the fastest clock go on retrying the frame after OK, without a second report.
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 5000);
        QTest::qWait(1500);
        QCOMPARE(reports.texts.size(), 1);
        QVERIFY(f->form->clock().isActive());
        QCOMPARE(f->form->playbackState().Frame, 2);

        QTest::mouseClick(f->button("Button2"), Qt::LeftButton);
        QCOMPARE(f->shownFrame(), 0);
        QVERIFY(!f->form->clock().isActive());
        QCOMPARE(reports.texts.size(), 1);
    }

    void theSameFailureIsReportedAgainOnceTheUserStartsARun()
    {
        f->frames.writeFrames(0, 1);
        f->form->show();
        ReportWatcher reports;
        f->action("N2")->trigger();
        f->action("N6")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(reports.texts.size(), 1, 5000);
        // Frame 2 is still missing, so the new run fails with the same text, and only the user's
        // command makes it a second report.
        f->action("N6")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(reports.texts.size(), 2, 5000);
        QCOMPARE(reports.texts[0], reports.texts[1]);
        QCOMPARE(reports.mostOpenAtOnce, 1);
    }
};

QTEST_MAIN(ErrorReportTest)
#include "ErrorReportTest.moc"
