// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Fonts.h"

#include "MainWindowFixture.h"
#include "qt/About.h"

#include <QFontInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

// Checks that the labels, buttons and menus of the main window, the About window and an error
// report are all drawn in one font family, and that Tahoma resolves to that same family.
class FontsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the test, so the fallbacks are in place before any widget is created.
    void initTestCase() { qt::installFontFallbacks(); }

    // The faces really drawn, against every window and pop-up that shows text: the main window with its menu
    // bar and menus, the About window and an error report.
    void menusWindowsAndReportsShareOneCyrillicFace()
    {
        MainWindowFixture f;
        TAboutBox about(f.form.get());
        QMessageBox report(QMessageBox::Critical, "Kestrum", "Ошибка", QMessageBox::Ok, f.form.get());
        // Maps each drawn family to the names of the widgets using it, so a failure shows which
        // ones differ.
        QMap<QString, QStringList> users;
        for (const QWidget* window :
            { static_cast<QWidget*>(f.form.get()), static_cast<QWidget*>(&about), static_cast<QWidget*>(&report) })
            for (const QWidget* widget : window->findChildren<QWidget*>())
                if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)
                    || qobject_cast<const QMenu*>(widget) || qobject_cast<const QMenuBar*>(widget))
                    users[QFontInfo(widget->font()).family()] << widget->objectName();
        // Checked first because firstKey needs a map that is not empty.
        QVERIFY2(users.size() == 1, qPrintable(QDebug::toString(users)));
        QVERIFY2(QFontInfo(QFont("Tahoma")).family() == users.firstKey(), qPrintable(users.firstKey()));
        QVERIFY2(QStringList({ "Liberation Sans", "DejaVu Sans", "Noto Sans", "FreeSans" }).contains(users.firstKey()),
            qPrintable(users.firstKey()));
    }
};

QTEST_MAIN(FontsTest)
#include "FontsTest.moc"
