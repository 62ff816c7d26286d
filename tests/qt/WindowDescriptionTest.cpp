// SPDX-License-Identifier: GPL-3.0-or-later
// The forms Qt loads, Unit1.ui and About.ui, against the windows' description: every control's kind, rectangle,
// hint, state, font and tab order and every menu item as the form declares them, and the captions and the client
// area of the real windows made from them.
#include "app/WindowDescription.h"

#include "MainWindowFixture.h"
#include "qt/About.h"
#include "ui_About.h"
#include "ui_Unit1.h"

#include <QMenuBar>
#include <QTest>

namespace {

// The controls a form declares, by name, whatever panel holds them.
QStringList declaredControls(const QWidget& client)
{
    QStringList names;
    // findChildren() searches at every depth, which brings in controls inside panels. Unnamed
    // widgets and Qt's internal ones, named "qt_...", are not part of the form and are left out.
    for (const QWidget* widget : client.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            names << widget->objectName();
    // The widget tree and the description may list controls in different orders, so both lists are
    // sorted. Duplicates are kept, and a name used twice on one side makes the lists differ.
    names.sort();
    return names;
}

QStringList describedControls(const app::WindowDescription& window)
{
    QStringList names;
    for (const app::Control& control : window.controls)
        names << qtext(control.name);
    names.sort();
    return names;
}

bool isKind(const QWidget& widget, app::ControlKind kind)
{
    // Labels and icons are both QLabel; only the presence of a pixmap tells them apart. For any
    // other widget this is null, and both cases answer false.
    const auto* label = qobject_cast<const QLabel*>(&widget);
    switch (kind) {
    case app::ControlKind::Button:
        return qobject_cast<const QPushButton*>(&widget);
    case app::ControlKind::Label:
        return label && label->pixmap().isNull();
    case app::ControlKind::Icon:
        return label && !label->pixmap().isNull();
    case app::ControlKind::Picture:
        return qobject_cast<const qt::PictureArea*>(&widget);
    case app::ControlKind::Panel:
        // The class name is compared exactly, since QLabel derives from QFrame and a cast would
        // accept labels as panels.
        return QByteArray(widget.metaObject()->className()) == "QFrame";
    }
    return false;
}

// The window and each control as its form declares them, the controls measured in the window's client area.
void compareDeclaredWindow(const app::WindowDescription& window, const QWidget& form, const QWidget& client)
{
    // A failed check returns from this helper only, not from the test that called it. The failure
    // is still recorded, but statements after the call run all the same.
    QCOMPARE(form.objectName(), qtext(window.name));
    QCOMPARE(form.windowTitle(), qtext(window.caption));
    QCOMPARE(form.font().family(), qtext(window.font.face));
    QCOMPARE(form.font().pointSize(), window.font.points);
    QCOMPARE(declaredControls(client), describedControls(window));
    // One empty slot for each control, filled by tab position. Positions count from 1 and must not
    // exceed the number of controls, or the write below would fall outside the list.
    QStringList tabOrder(static_cast<qsizetype>(window.controls.size()));
    for (const app::Control& control : window.controls) {
        const QString name = qtext(control.name);
        const auto* widget = client.findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        QVERIFY2(isKind(*widget, control.kind), qPrintable(name));
        // A widget's own position is relative to its parent. One at (10, 5) in a panel at (100,
        // 50) must be compared as (110, 55), so it is mapped to the client area first.
        QCOMPARE(QRect(widget->mapTo(&client, QPoint(0, 0)), widget->size()), rectangleOf(control));
        // A form without this property yields an empty string, which matches a control described
        // without a hint.
        QCOMPARE(widget->property("hint").toString(), qtext(control.hint));
        QCOMPARE(widget->isEnabled(), control.enabled);
        // The declared forms are never shown, so isVisible() would be false for every widget.
        // isHidden() tells whether the widget itself was hidden.
        QCOMPARE(!widget->isHidden(), control.visible);
        // A control without a font of its own is expected to have the window's.
        const app::Font font = control.font.value_or(window.font);
        QCOMPARE(widget->font().family(), qtext(font.face));
        QCOMPARE(widget->font().pointSize(), font.points);
        QCOMPARE(widget->font().bold(), font.bold);
        QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), control.tabOrder > 0);
        if (control.tabOrder > 0)
            tabOrder[control.tabOrder - 1] = name;
    }
    // Closes the gaps left by controls that take no tab stop: slots "", A, "", B become A, B, and
    // the loop then checks that B directly follows A.
    tabOrder.removeAll(QString());
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        QCOMPARE(client.findChild<QWidget*>(tabOrder[i])->nextInFocusChain()->objectName(), tabOrder[i + 1]);
}

// The captions the real window shows at start; labels that fit their text keep their corner.
void compareShownControls(const app::WindowDescription& window, const QWidget& client)
{
    for (const app::Control& control : window.controls) {
        const QString name = qtext(control.name);
        const auto* widget = client.findChild<QWidget*>(name);
        // The order of the casts decides what counts as the caption. An icon is a QLabel too, so
        // its text is compared as well; a widget that is neither button nor label must be
        // described without a caption.
        if (const auto* button = qobject_cast<const QPushButton*>(widget))
            QCOMPARE(button->text(), qtext(control.caption));
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            QCOMPARE(label->text(), qtext(control.caption));
        else
            QVERIFY2(control.caption.empty(), qPrintable(name));
        // A control of fixed size must match its whole rectangle. For the others the size follows
        // the text, and only the left edge is compared.
        if (control.fit == app::Fit::Fixed)
            QCOMPARE(QRect(widget->mapTo(&client, QPoint(0, 0)), widget->size()), rectangleOf(control));
        else
            QCOMPARE(widget->mapTo(&client, QPoint(0, 0)).x(), control.rectangle.left);
    }
}

} // namespace

class WindowDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void mainFormDeclaresTheDescribedControls()
    {
        QMainWindow form;
        Ui::TForm1 ui;
        ui.setupUi(&form);
        // The search starts at the client area, so the menu bar and the client area itself are not
        // counted among the controls.
        compareDeclaredWindow(app::mainWindow(), form, *ui.ClientArea);
    }

    void mainFormDeclaresTheDescribedMenus()
    {
        QMainWindow form;
        Ui::TForm1 ui;
        ui.setupUi(&form);
        const app::WindowDescription& window = app::mainWindow();
        const QList<QAction*> menus = ui.MainMenu1->actions();
        // The counts must agree before the loop, because it uses the form's index to read the
        // description. The items below are guarded in the same way.
        QCOMPARE(menus.size(), static_cast<qsizetype>(window.menus.size()));
        for (qsizetype m = 0; m < menus.size(); ++m) {
            const app::Menu& described = window.menus[static_cast<std::size_t>(m)];
            QMenu* menu = menus[m]->menu();
            QCOMPARE(menu->objectName(), qtext(described.name));
            QCOMPARE(menu->title(), qtext(described.title));
            const QList<QAction*> items = menu->actions();
            QCOMPARE(items.size(), static_cast<qsizetype>(described.items.size()));
            for (qsizetype i = 0; i < items.size(); ++i) {
                const app::MenuItem& item = described.items[static_cast<std::size_t>(i)];
                const QAction* action = items[i];
                QCOMPARE(action->objectName(), qtext(item.name));
                QCOMPARE(action->isSeparator(), item.separator());
                QCOMPARE(action->text(), qtext(item.caption));
                QCOMPARE(action->isCheckable(), item.checkable);
                QCOMPARE(action->isChecked(), item.checked);
                QCOMPARE(action->isEnabled(), item.enabled);
            }
        }
    }

    void aboutFormDeclaresTheDescribedControls()
    {
        QDialog form;
        Ui::TAboutBox ui;
        ui.setupUi(&form);
        const app::WindowDescription& window = app::aboutWindow();
        QCOMPARE(form.size(), QSize(window.clientArea.width, window.clientArea.height));
        // The dialog has no separate client widget, so it serves as both the form and the area its
        // controls are measured in.
        compareDeclaredWindow(window, form, form);
    }

    void realWindowsShowTheDescribedCaptionsAndClientArea()
    {
        MainWindowFixture f;
        const app::WindowDescription& main = app::mainWindow();
        QCOMPARE(f.form->centralWidget()->size(), QSize(main.clientArea.width, main.clientArea.height));
        compareShownControls(main, *f.form->centralWidget());

        // The dialog is a child of the main window but lives on the stack. Declared after the
        // fixture, it is destroyed first and leaves its parent in time; in the other order the
        // parent would try to delete it.
        TAboutBox about(f.form.get());
        const app::WindowDescription& box = app::aboutWindow();
        QCOMPARE(about.size(), QSize(box.clientArea.width, box.clientArea.height));
        compareShownControls(box, about);
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(WindowDescriptionTest)
#include "WindowDescriptionTest.moc"
