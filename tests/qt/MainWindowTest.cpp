// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"
#include "support/qt/ShownPicture.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QEnterEvent>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

// The buttons' names in their tab order, as the description gives it.
std::vector<const char*> buttonsInTabOrder()
{
    // The pointers go straight into the description's names, and callers use them as C strings, so
    // each name must end in a null character and the description must outlive the list.
    std::vector<const char*> names;
    for (const app::Control& c : app::mainWindow().controls)
        if (c.kind == app::ControlKind::Button)
            names.push_back(c.name.data());
    // The sort key is looked up again by name for each comparison, so the names must be unique in
    // the description.
    std::ranges::sort(names, {}, [](const char* name) { return app::controlNamed(app::mainWindow(), name).tabOrder; });
    return names;
}

// One object runs every test, so state left in it would carry over. init() therefore builds a new
// window and frame folder before each test function and data row, and cleanup() drops them
// afterwards.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

    // Runs a command the way a user would, chosen by its name: "Button1" gets a real mouse click,
    // while "N6" has its menu action triggered. A disabled button ignores the click, so a button
    // must be enabled for its command to run.
    void trigger(const QString& control) const
    {
        const QByteArray name = control.toLatin1();
        if (control.startsWith("Button"))
            QTest::mouseClick(f->button(name.constData()), Qt::LeftButton);
        else
            f->action(name.constData())->trigger();
    }

    // Sends the event straight to the button, so the result doesn't depend on where the real
    // pointer is. sendEvent returns after the event is handled, which lets the events live on the
    // stack and the caller check the hint at once.
    void hover(const char* buttonName, QEvent::Type type) const
    {
        QPushButton* button = f->button(buttonName);
        if (type == QEvent::Enter) {
            // An enter event carries positions, so it needs its own class. The point (5, 5) lies
            // in the button's own coordinates and is mapped to the screen for the global position.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
            QCoreApplication::sendEvent(button, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(button, &leave);
        }
    }

private slots:
    void init()
    {
        f = std::make_unique<MainWindowFixture>();
        // The runs tested below end on frame 68, so the files up to that number must exist before
        // a command is triggered.
        f->frames.writeFrames(0, 68);
        // The window has to be shown, because isVisible() on a label is false while its window is
        // hidden, whatever the label's own state.
        f->form->show();
    }

    // The fixture declares its window after its frame folder, so the window is destroyed first and
    // the folder goes only when nothing reads from it.
    void cleanup() { f.reset(); }

    void startsStoppedWithTheStartPicture()
    {
        QCOMPARE(f->shownFrame(), -1);
        // Images of different formats never compare equal, so the resource is brought to a fixed
        // format before the comparison.
        QCOMPARE(shownPicture(*f->form), QImage(":/assets/start.bmp").convertToFormat(QImage::Format_RGB32));
        QVERIFY(f->label("Label1")->isHidden());
        QCOMPARE(f->label("Label2")->text(), "Ротор остановлен");
        QCOMPARE(f->label("Label3")->text(), "");
        QVERIFY(!f->button("Button6")->isEnabled());
        QVERIFY(!f->action("N13")->isEnabled());
        QVERIFY(!f->form->clock().isActive());
        QCOMPARE(f->form->clock().interval(), 100);
        // A coarse timer may drift by about 5 percent, some 5 ms on an interval of 100, so the
        // type is checked as well as the interval.
        QCOMPARE(f->form->clock().timerType(), Qt::PreciseTimer);
        QVERIFY(!f->action("N2")->isChecked());
        QVERIFY(f->action("N3")->isChecked());
        QVERIFY(!f->action("N4")->isChecked());
    }

    void windowHasFixedClientAreaAndNoMaximise()
    {
        const app::Size client = app::mainWindow().clientArea;
        QCOMPARE(f->form->centralWidget()->size(), QSize(client.width, client.height));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(f->form->minimumSize(), f->form->maximumSize());
        QCOMPARE(f->form->windowTitle(), "Kestrum");
        QVERIFY(!(f->form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f->form->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    void buttonsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        // One row for each button in the description, so a button added there is tested without a
        // change here. The expected values come from the description and the test reads the real
        // ones from the window.
        for (const app::Control& c : app::mainWindow().controls)
            if (c.kind == app::ControlKind::Button)
                QTest::newRow(c.name.data()) << qtext(c.name) << rectangleOf(c) << qtext(c.caption);
    }

    void buttonsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QPushButton* button = f->button(name.toLatin1().constData());
        QCOMPARE(button->geometry(), geometry);
        QCOMPARE(button->text(), caption);
    }

    void tabOrderRunsDownTheButtonColumn()
    {
        const std::vector<const char*> order = buttonsInTabOrder();
        QCOMPARE(order.size(), 6u);
        // Compares neighbours, five pairs for six buttons. Writing i + 1 < size() rather than i <
        // size() - 1 matters for an empty list, where the unsigned subtraction would wrap round.
        // What follows the last button is not checked.
        for (size_t i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(f->button(order[i])->nextInFocusChain(), f->button(order[i + 1]));
    }

    void enterKeypadEnterAndSpacePressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        for (const char* name : buttonsInTabOrder()) {
            // Key_Return is the main Enter key and Key_Enter the one on the keypad. The modifiers
            // are wrapped in Qt::KeyboardModifiers because a value's type must match its column
            // exactly; a bare Qt::KeypadModifier has another type.
            QTest::addRow("%s Enter", name) << name << Qt::Key_Return << Qt::KeyboardModifiers();
            QTest::addRow("%s keypad Enter", name)
                << name << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
            QTest::addRow("%s Space", name) << name << Qt::Key_Space << Qt::KeyboardModifiers();
        }
    }

    void enterKeypadEnterAndSpacePressTheFocusedButton()
    {
        QFETCH(QString, name);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        // A run enables the pause button.
        trigger("Button1");
        QPushButton* button = f->button(name.toLatin1().constData());
        // Only an active window has a focus widget. Without this wait QApplication::focusWidget()
        // below could be null.
        QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
        button->setFocus(Qt::TabFocusReason);
        // The spy starts after the run above, so the click that trigger() sent to "Button1" is not
        // counted when that button is also the one under test.
        QSignalSpy clicks(button, &QPushButton::clicked);
        // The key goes to whichever widget holds the focus, not to the button directly, so the
        // test also fails if setFocus() had no effect.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCOMPARE(clicks.count(), 1);
    }

    void stopButtonShowsItsFocusMarkFromTheStart()
    {
        QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
        QPushButton* stop = f->button("Button2");
        QCOMPARE(QApplication::focusWidget(), stop);
        // Taken while the button still has the focus; the Tab below moves it to "Button1", and the
        // second picture must then differ.
        const QImage atStart = stop->grab().toImage();
        QTest::keyClick(f->form.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->button("Button1"));
        QVERIFY2(stop->grab().toImage() != atStart, "«Остановка» looks the same with focus as without");
    }

    void labelsKeepTheirCornerAndFitTheirText()
    {
        const app::WindowDescription& window = app::mainWindow();
        for (const char* name : { "Label1", "Label2", "Label3" }) {
            QLabel* label = f->label(name);
            QCOMPARE(label->pos(), rectangleOf(app::controlNamed(window, name)).topLeft());
            // Size equal to size hint means the label is exactly as large as its present text
            // needs.
            QCOMPARE(label->size(), label->sizeHint());
        }
        QCOMPARE(f->picture()->geometry(), rectangleOf(app::controlNamed(window, "Image1")));
        // This command changes the status text, so the label must take a new size while its top
        // left corner stays where the description puts it.
        trigger("Button5");
        QLabel* status = f->label("Label2");
        QCOMPARE(status->size(), status->sizeHint());
        QCOMPARE(status->pos(), rectangleOf(app::controlNamed(window, "Label2")).topLeft());
    }

    void menusOfferTheCommandsInOrder()
    {
        QStringList titles;
        // Each menu is flattened into one string of the form "title: item, item, -, item", with a
        // dash for a separator. A wrong order, a lost item or a misplaced separator then shows up
        // as a plain text difference. Ampersands, Qt's mark for mnemonics, are removed on this
        // side only, so the described captions must have none.
        for (QAction* menu : f->form->menuBar()->actions()) {
            QStringList items;
            for (QAction* item : menu->menu()->actions())
                items << (item->isSeparator() ? "-" : item->text().remove(u'&'));
            titles << menu->text().remove(u'&') + ": " + items.join(", ");
        }
        QStringList described;
        for (const app::Menu& menu : app::mainWindow().menus) {
            QStringList items;
            for (const app::MenuItem& item : menu.items)
                items << (item.separator() ? "-" : qtext(item.caption));
            described << qtext(menu.title) + ": " + items.join(", ");
        }
        QCOMPARE(titles.size(), 3);
        QCOMPARE(titles, described);
    }

    // Every button and its menu item against the state each command leaves.
    void commandsLeaveTheControlsAsTheStateTableSays_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("clockOn");
        QTest::addColumn<bool>("pauseControls");
        QTest::addColumn<bool>("heading");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("frame");

        // Each button is paired with the menu item that must have the same effect. Both are tested
        // against the same expected row, which gives 14 rows: one for each control of the first
        // five pairs and two for each control of the last.
        const struct {
            const char* button;
            const char* item;
        } twins[] = { { "Button1", "N6" }, { "Button2", "N5" }, { "Button3", "N7" }, { "Button4", "N8" },
            { "Button5", "N9" }, { "Button6", "N13" } };
        for (const auto& twin : twins) {
            for (const char* control : { twin.button, twin.item }) {
                // Starts a row with its first two columns. The caller must add the other five in
                // the order declared above: clock, pause controls, heading, status and frame.
                auto row = [&](const char* before) -> QTestData& {
                    return QTest::addRow("%s %s", control, before) << QString(control) << QString(before);
                };
                const QString name = twin.button;
                if (name == "Button1")
                    row("running") << true << true << false << "Всё нормально" << 1;
                else if (name == "Button2")
                    row("running") << false << false << false << "Ротор остановлен" << 0;
                else if (name == "Button3")
                    row("running") << true << true << true << "Высокая вода" << 1;
                else if (name == "Button4")
                    row("running") << true << true << true << "Стоячая вода" << 1;
                else if (name == "Button5")
                    row("running") << true << true << true << "Наблюдение" << 1;
                else {
                    // Pausing acts on the run in progress, so heading, status and frame 9 stay as
                    // they were and only the clock changes: off after the first press, on again
                    // after the second. The pause controls remain enabled in both cases, or the
                    // run could not be resumed.
                    row("running") << false << true << true << "Высокая вода" << 9;
                    row("paused") << true << true << true << "Высокая вода" << 9;
                }
            }
        }
    }

    void commandsLeaveTheControlsAsTheStateTableSays()
    {
        QFETCH(QString, control);
        QFETCH(QString, before);
        QFETCH(bool, clockOn);
        QFETCH(bool, pauseControls);
        QFETCH(bool, heading);
        QFETCH(QString, status);
        QFETCH(int, frame);

        // Every row starts from the same run, moved one tick on. "Button3" opens on frame 1 and
        // the tick leads to 9, so a command that restarts at 1 can be told from one that leaves
        // the picture alone.
        trigger("Button3");
        // The handler is called directly, so the test does not have to wait for the clock.
        f->form->Timer1Timer();
        QCOMPARE(f->shownFrame(), 9);
        if (before == "paused")
            trigger("Button6");

        trigger(control);
        QCOMPARE(f->form->clock().isActive(), clockOn);
        QCOMPARE(f->button("Button6")->isEnabled(), pauseControls);
        QCOMPARE(f->action("N13")->isEnabled(), pauseControls);
        QCOMPARE(f->label("Label1")->isVisible(), heading);
        QCOMPARE(f->label("Label2")->text(), status);
        QCOMPARE(f->shownFrame(), frame);
    }

    void forwardedItemRunsItsButtonsHandlerEvenWhenTheButtonIsDisabled()
    {
        trigger("Button1");
        // A click on the disabled button would do nothing, and so would QPushButton::click(). The
        // menu item must therefore reach the handler by another way, and frame 0 with a stopped
        // clock shows that it did.
        f->button("Button2")->setEnabled(false);
        trigger("N5");
        QCOMPARE(f->shownFrame(), 0);
        QVERIFY(!f->form->clock().isActive());
    }

    void oneShotRunsGreyOutPauseWhenTheyEnd_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("ticks");
        // The number is how many ticks bring the run to its end on frame 68. It depends on the
        // order in which the run shows its frames, so a change to that order must be matched here.
        QTest::newRow("rotor exit") << "N8" << 35;
        QTest::newRow("show all") << "N9" << 66;
    }

    void oneShotRunsGreyOutPauseWhenTheyEnd()
    {
        QFETCH(QString, control);
        QFETCH(int, ticks);
        trigger(control);
        // Ticking by hand keeps the test short: 66 ticks of the 100 ms clock would take 6.6
        // seconds.
        for (int i = 0; i < ticks; ++i)
            f->form->Timer1Timer();
        // The last frame stays in view after the run has ended; the picture does not go back to
        // the start.
        QCOMPARE(f->shownFrame(), 68);
        QVERIFY(!f->form->clock().isActive());
        QVERIFY(!f->button("Button6")->isEnabled());
        QVERIFY(!f->action("N13")->isEnabled());
    }

    void speedItemsSetTheIntervalAndKeepOneCheckMark_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("interval");
        QTest::newRow("high") << "N2" << 60;
        // A lone checkable item would lose its mark when triggered a second time. This row makes
        // sure that the chosen speed keeps it.
        QTest::newRow("medium, already chosen") << "N3" << 100;
        QTest::newRow("low") << "N4" << 200;
    }

    void speedItemsSetTheIntervalAndKeepOneCheckMark()
    {
        QFETCH(QString, item);
        QFETCH(int, interval);
        trigger(item);
        QCOMPARE(f->form->clock().interval(), interval);
        // The mark is expected only where the name equals the chosen item, so for "N2" the three
        // checks are true, false, false.
        for (const char* speed : { "N2", "N3", "N4" })
            QCOMPARE(f->action(speed)->isChecked(), item == speed);
        // Choosing a speed while stopped must change the interval without starting the clock.
        QVERIFY(!f->form->clock().isActive());
    }

    void choosingTheSpeedAlreadySetLeavesTheCountdownAlone()
    {
        trigger("N4");
        trigger("Button1");
        // No events are processed while sleeping, so the clock cannot fire and reset its countdown.
        QThread::msleep(100);
        // With 200 ms set and 100 slept, about 100 remain. Had the repeated choice restarted the
        // countdown, about 200 would remain, so the limit of 150 separates the two cases.
        trigger("N4");
        QVERIFY2(f->form->clock().remainingTime() <= 150, "the countdown was restarted");
        // A different speed does start a new countdown, of 60 ms. More than 100 ms have passed
        // since the run began, so a countdown still measured from there would be used up; the
        // limit of 40 allows 20 ms for delays.
        trigger("N2");
        QVERIFY(f->form->clock().remainingTime() > 40);
    }

    void hintLineFollowsThePointer()
    {
        QLabel* hint = f->label("Label3");
        const auto hintOf = [](const char* button) { return qtext(app::controlNamed(app::mainWindow(), button).hint); };
        hover("Button1", QEvent::Enter);
        QCOMPARE(hint->text(), hintOf("Button1"));
        // Without this check the comparison above would also pass if both the description and the
        // label were empty.
        QVERIFY(!hint->text().isEmpty());
        QCOMPARE(hint->size(), hint->sizeHint());
        // A click on the button under the pointer starts a run but must leave the hint in place.
        QTest::mouseClick(f->button("Button1"), Qt::LeftButton);
        QCOMPARE(hint->text(), hintOf("Button1"));

        hover("Button1", QEvent::Leave);
        for (const char* button : { "Button2", "Button3", "Button4", "Button5" }) {
            hover(button, QEvent::Enter);
            QCOMPARE(hint->text(), hintOf(button));
            QVERIFY(!hint->text().isEmpty());
            // The pointer stays on the last button so that the leave event after the loop can be
            // checked for clearing the hint. The comparison goes through string_view because == on
            // two char pointers would compare addresses.
            if (std::string_view(button) != "Button5")
                hover(button, QEvent::Leave);
        }

        hover("Button5", QEvent::Leave);
        QCOMPARE(hint->text(), "");
        // This button shows no hint, so the line must stay empty while the pointer is over it.
        hover("Button6", QEvent::Enter);
        QCOMPARE(hint->text(), "");
    }

    void pictureAreaTakesTheSizeOfEachFrame()
    {
        const QSize window = f->form->size();
        // The sizes first grow and then shrink. Frame 1 is rewritten each time and the run started
        // again, so the picture area must follow the new file while its corner and the window's
        // size stay fixed.
        for (QSize size : { QSize(300, 200), QSize(800, 500), QSize(600, 400) }) {
            f->frames.writeFrame(1, size.width(), size.height());
            trigger("Button1");
            QCOMPARE(f->picture()->size(), size);
            QCOMPARE(f->picture()->pos(), rectangleOf(app::controlNamed(app::mainWindow(), "Image1")).topLeft());
            QCOMPARE(f->form->size(), window);
        }
    }

    void runPlaysOnTheRealClock()
    {
        // The slowest speed, so that polling sees every frame.
        trigger("N4");
        trigger("Button1");
        QCOMPARE(f->shownFrame(), 1);
        // Here the event loop drives the clock. Seeing 4, then 1, then 2 proves that the run comes
        // round and goes on instead of stopping. Each wait of 5000 ms has room for 25 ticks of 200
        // ms.
        QTRY_COMPARE_WITH_TIMEOUT(f->shownFrame(), 4, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(f->shownFrame(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(f->shownFrame(), 2, 5000);
    }
};

// The test class is declared in a source file, so its generated meta-object code has to be
// included after it, or the program does not link.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
