// SPDX-License-Identifier: GPL-3.0-or-later
#include "Credits.h"
#include "MainWindowFixture.h"
#include "qt/About.h"
#include "support/qt/ReportWatcher.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Drives the About window together with a real main window: its contents and fixed size, where it
// opens, how it is closed and reopened, and that it never blocks playback. Each test gets a new
// fixture and one About window, joined by the form's aboutRequested signal, so triggering the N1
// action is what presents it. The same About object serves for the whole test, and closing it is
// expected to hide it, not destroy it.
class AboutWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;
    std::unique_ptr<TAboutBox> about;

    // Qt's list of top-level widgets includes hidden ones, so visibility is checked as well as
    // type.
    QList<TAboutBox*> visibleAboutWindows() const
    {
        QList<TAboutBox*> visible;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<TAboutBox*>(window); box && box->isVisible())
                visible.append(box);
        return visible;
    }

private slots:
    void init()
    {
        f = std::make_unique<MainWindowFixture>();
        // The form already exists at this point; the pictures only have to be there before it is
        // shown and used.
        f->frames.writeFrames(0, 68);
        about = std::make_unique<TAboutBox>(f->form.get());
        // The form only asks for the window by signal. Without this connection the N1 action would
        // show nothing in these tests.
        connect(f->form.get(), &TForm1::aboutRequested, about.get(), &TAboutBox::present);
        f->form->show();
    }

    void cleanup()
    {
        // The About window was built on the form, so it has to go before the fixture that owns the
        // form.
        about.reset();
        f.reset();
    }

    void showsNameVersionAndEmblemInAFixedDialog()
    {
        QVERIFY(about->isHidden());
        f->action("N1")->trigger();
        QVERIFY(about->isVisible());
        const app::WindowDescription& window = app::aboutWindow();
        QCOMPARE(about->windowTitle(), qtext(window.caption));
        QCOMPARE(about->size(), QSize(window.clientArea.width, window.clientArea.height));
        // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
        QCOMPARE(about->minimumSize(), about->maximumSize());
        for (const char* name : { "ProductName", "Version", "Copyright", "Comments" })
            QCOMPARE(about->findChild<QLabel*>(name)->text(), qtext(app::controlNamed(window, name).caption));
        QCOMPARE(about->findChild<QLabel*>("Copyright")->text(), QStringLiteral(KESTRUM_COPYRIGHT));
        QCOMPARE(about->findChild<QLabel*>("Comments")->text(), QStringLiteral(KESTRUM_WRITTEN_BY));
        QCOMPARE(about->findChild<QLabel*>("ProgramIcon")->pixmap().size(),
            rectangleOf(app::controlNamed(window, "ProgramIcon")).size());
        QVERIFY(!about->isModal());
        QVERIFY(about->isWindow());
        QCOMPARE(about->windowType(), Qt::Dialog);
        QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // These labels must fit their text on one line, so the width is compared. The next two may
        // wrap, so for them it is the height needed at their actual width that counts.
        for (const char* name : { "ProductName", "Version" }) {
            auto* label = about->findChild<QLabel*>(name);
            QVERIFY2(label->width() >= label->sizeHint().width(), name);
        }
        for (const char* name : { "Copyright", "Comments" }) {
            auto* label = about->findChild<QLabel*>(name);
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), name);
        }
        // Whether or not the notice wraps in the face that stands in here.
        const QRect comments = about->findChild<QLabel*>("Comments")->geometry();
        QVERIFY(about->findChild<QLabel*>("Copyright")->geometry().bottom() < comments.top());
        QVERIFY(comments.bottom() < about->findChild<QFrame*>("Panel1")->height());
    }

    void choosingItAgainRestoresAMinimisedWindowAndActivatesIt()
    {
        f->action("N1")->trigger();
        about->showMinimized();
        QVERIFY(about->isMinimized());
        // The main window is made active first, so that the About window can only become active
        // again through the menu action.
        f->form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->form.get()));

        f->action("N1")->trigger();
        QVERIFY(!about->isMinimized());
        QVERIFY(about->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(about.get()));
    }

    void openingTwiceShowsOneWindowAndTheMainWindowKeepsPlaying()
    {
        f->action("N2")->trigger();
        f->button("Button1")->click();
        f->action("N1")->trigger();
        f->action("N1")->trigger();
        // Two requests must still leave one visible window, and no modal one, since that would
        // block the main window's buttons.
        QCOMPARE(visibleAboutWindows().size(), 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Reaching frame 3 with the About window open shows that the clock is still ticking.
        QTRY_COMPARE_WITH_TIMEOUT(f->shownFrame(), 3, 5000);
        f->button("Button2")->click();
        QCOMPARE(f->shownFrame(), 0);
    }

    void firstShownCentredThenWhereItWasLeft()
    {
        f->action("N1")->trigger();
        const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
        // One pixel of difference is allowed because halving an odd width or height rounds.
        QVERIFY(qAbs(about->frameGeometry().center().x() - workArea.center().x()) <= 1);
        QVERIFY(qAbs(about->frameGeometry().center().y() - workArea.center().y()) <= 1);

        // Moved well away from the centre, so that centring it again on the second opening would
        // be noticed.
        about->move(about->pos() + QPoint(-120, 70));
        const QPoint moved = about->pos();
        about->close();
        QVERIFY(about->isHidden());
        f->action("N1")->trigger();
        QCOMPARE(about->pos(), moved);
    }

    void okEnterAndCloseBoxOnlyHideIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK button") << "ok";
        QTest::newRow("Enter key") << "enter";
        QTest::newRow("close box") << "close";
    }

    void okEnterAndCloseBoxOnlyHideIt()
    {
        QFETCH(QString, how);
        // A QPointer turns null when its object is deleted, so the check after closing tells a
        // hidden window from a destroyed one.
        QPointer<TAboutBox> box = about.get();
        f->action("N1")->trigger();
        if (how == "ok")
            QTest::mouseClick(about->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(about.get(), Qt::Key_Return);
        else
            about->close();
        QVERIFY(box);
        QVERIFY(about->isHidden());
        QVERIFY(f->form->isVisible());
        f->action("N1")->trigger();
        QVERIFY(about->isVisible());
    }

    void closingTheMainWindowEndsTheProgramWhilePlayingWithAboutOpen()
    {
        ReportWatcher reports;
        f->action("N2")->trigger();
        f->button("Button3")->click();
        f->action("N1")->trigger();
        // The timer fires inside the event loop started below, while the run is playing and the
        // About window is open.
        QTimer::singleShot(300, f->form.get(), [this] { f->action("N11")->trigger(); });
        // Only reached if closing did not end the event loop.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(7); });
        // Zero means the loop ended because of the closing; the fallback timer would have made it
        // 7.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!f->form->isVisible());
        QVERIFY(reports.texts.isEmpty());
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
