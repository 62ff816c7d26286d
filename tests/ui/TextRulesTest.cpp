/*
 * Checks three text rules of the gui namespace: the title made from an executable's path, the full
 * stop added to a message, and the accelerator marks given to sibling captions. Each test has a
 * slot of the same name ending in _data, which Qt Test runs first; the test then runs once per row
 * and fetches its columns by name, so the names in addColumn and QFETCH must agree. The rules work
 * on plain strings, so no window is created.
 */
#include "ui/Accelerators.h"
#include "ui/ErrorReport.h"

#include <QTest>

class TextRulesTest : public QObject {
    Q_OBJECT

private slots:
    void titleFollowsExecutableName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/lib/kestrum/Kestrum"
                               << "Kestrum";
        // DEMO.V2.EXE is cut to DEMO at its first full stop, not its last, and all but the first
        // letter is lowered.
        QTest::newRow("cut at first full stop, rest lower case") << "C:/Programs/DEMO.V2.EXE"
                                                                 << "Demo";
        // Only the last part of the path counts; a cut at the first full stop of the whole path
        // would end inside v1.2.
        QTest::newRow("folder with full stops ignored") << "/opt/v1.2/KESTRUM.BIN"
                                                        << "Kestrum";
        // The first letter is not raised to upper case either.
        QTest::newRow("first letter kept as it is") << "/x/kESTRUM"
                                                    << "kestrum";
        QTest::newRow("Cyrillic lowered too") << "/x/ГЭС.exe"
                                              << "Гэс";
        // Nothing stands before the first full stop, so the title is empty.
        QTest::newRow("name starting with a full stop") << "/x/.hidden"
                                                        << "";
    }

    void titleFollowsExecutableName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(gui::applicationTitle(path), title);
    }

    void fullStopAppendedAfterCharactersAboveIt_data()
    {
        // The rule compares the last character's code with that of the full stop, U+002E: only a
        // higher one gets a full stop appended.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "No such file or directory"
                                << "No such file or directory.";
        QTest::newRow("full stop itself") << "Bitmap is not valid."
                                          << "Bitmap is not valid.";
        // The quote is U+0022, below U+002E, so the message stays as it is.
        QTest::newRow("closing quote is below") << "Cannot open \"x\""
                                                << "Cannot open \"x\"";
        QTest::newRow("closing bracket is below") << "cut short (3 of 9 bytes)"
                                                  << "cut short (3 of 9 bytes)";
        // The slash, U+002F, is the very next code after the full stop, which makes this row the
        // boundary of the rule.
        QTest::newRow("slash is above") << "/tmp/"
                                        << "/tmp/.";
        QTest::newRow("digit is above") << "error 5"
                                        << "error 5.";
        QTest::newRow("Cyrillic is above") << "Ошибка"
                                           << "Ошибка.";
        QTest::newRow("empty stays empty") << ""
                                           << "";
    }

    void fullStopAppendedAfterCharactersAboveIt()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(gui::withFullStop(message), shown);
    }

    void acceleratorsAreDistinctAmongSiblings_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("menu bar") << QStringList { "Файл", "Скорость", "Помощь" }
                                  << QStringList { "&Файл", "&Скорость", "&Помощь" };
        // В goes to "Вылет крышки". "Выход ротора" then takes the first letter of its second word,
        // р, while the single word "Выход" has to move on to its next free letter, ы.
        QTest::newRow("file menu: second word, then any letter")
            << QStringList { "Остановка", "Норма", "Вылет крышки", "Выход ротора", "Показать всё", "Выход" }
            << QStringList { "&Остановка", "&Норма", "&Вылет крышки", "Выход &ротора", "&Показать всё", "В&ыход" };
        QTest::newRow("speed menu") << QStringList { "Высокая", "Средняя", "Низкая", "Пауза/Возобновление" }
                                    << QStringList { "&Высокая", "&Средняя", "&Низкая", "&Пауза/Возобновление" };
        // "Alpha" uses up A in both cases, so "apple" is marked at p.
        QTest::newRow("case does not make a letter distinct")
            << QStringList { "Alpha", "apple" } << QStringList { "&Alpha", "a&pple" };
        // A is taken, so B gets the mark. The caption's own ampersand is doubled, because a single
        // one would itself be read as a mark.
        QTest::newRow("own ampersand escaped, mark placed after it")
            << QStringList { "A", "A & B" } << QStringList { "&A", "A && &B" };
        // The first two captions use up a and b, so the third stays unmarked rather than sharing a
        // letter.
        QTest::newRow("no letter left") << QStringList { "ab", "ba", "a" } << QStringList { "&ab", "&ba", "a" };
    }

    void acceleratorsAreDistinctAmongSiblings()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, marked);
        QCOMPARE(gui::withAccelerators(captions), marked);
    }
};

// Runs the tests with a QCoreApplication, which needs no display.
QTEST_GUILESS_MAIN(TextRulesTest)
#include "TextRulesTest.moc"
