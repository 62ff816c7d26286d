// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TextRules.h"

#include "app/Accelerators.h"

#include <gtest/gtest.h>

namespace {

// Checks three text rules: the application title derived from an executable's path, the full stop
// added to a message, and the ampersand marks that give captions their accelerators. Each rule has
// a row type, an empty fixture over it, one test body and a table of rows. GoogleTest uses the
// row's name as the test's suffix, so it must be unique within its table and hold only ASCII
// letters, digits and underscores.
template <class Case> std::string nameOf(const testing::TestParamInfo<Case>& param)
{
    return param.param.name;
}

struct TitleCase {
    std::string name;
    const char* executable;
    const char* title;
};

class ApplicationTitle : public testing::TestWithParam<TitleCase> { };

TEST_P(ApplicationTitle, FollowsTheExecutablesName)
{
    // The cast makes the path read the bytes as UTF-8; from plain char it would use the platform's
    // narrow encoding, which on Windows need not be UTF-8, and the Cyrillic, Greek and Latin rows
    // could fail.
    const auto path = std::filesystem::path(reinterpret_cast<const char8_t*>(GetParam().executable));
    EXPECT_EQ(app::applicationTitle(path), GetParam().title);
}

// "DEMO.V2.EXE" is cut to "DEMO", then all but its first character is lowered, giving "Demo".
// ".hidden" is cut before its first letter, so nothing is left.
INSTANTIATE_TEST_SUITE_P(TextRules, ApplicationTitle,
    testing::Values(TitleCase { "Plain", "/usr/lib/kestrum/Kestrum", "Kestrum" },
        TitleCase { "CutAtTheFirstFullStopRestLowered", "C:/Programs/DEMO.V2.EXE", "Demo" },
        TitleCase { "FullStopsInFoldersPlayNoPart", "/opt/v1.2/KESTRUM.BIN", "Kestrum" },
        TitleCase { "FirstCharacterKeptAsItIs", "/x/kESTRUM", "kestrum" },
        TitleCase { "Cyrillic", "/x/ГЭС.exe", "Гэс" }, TitleCase { "Latin1", "/x/ÉCOLE ÑANDÚ.exe", "École ñandú" },
        TitleCase { "Greek", "/x/ΥΔΡΟ.exe", "Υδρο" }, TitleCase { "NameStartingWithAFullStop", "/x/.hidden", "" }),
    nameOf<TitleCase>);

struct FullStopCase {
    std::string name;
    const char* message;
    const char* shown;
};

class FullStop : public testing::TestWithParam<FullStopCase> { };

TEST_P(FullStop, IsAppendedAfterCharactersAboveIt)
{
    EXPECT_EQ(app::withFullStop(GetParam().message), GetParam().shown);
}

// The last character's code decides, compared with the full stop's 2E: a slash (2F) or a digit 5
// (35) gets one appended, a quote (22) or a closing bracket (29) does not, and a full stop is not
// above itself, so it is never doubled.
INSTANTIATE_TEST_SUITE_P(TextRules, FullStop,
    testing::Values(FullStopCase { "AfterCyrillic", "нет такого файла", "нет такого файла." },
        FullStopCase { "NotAfterAFullStop", "Bitmap is not valid.", "Bitmap is not valid." },
        FullStopCase { "NotAfterAQuoteBelowIt", "Cannot open \"x\"", "Cannot open \"x\"" },
        FullStopCase { "NotAfterABracketBelowIt", "cut short (3 of 9 bytes)", "cut short (3 of 9 bytes)" },
        FullStopCase { "AfterASlashAboveIt", "/tmp/", "/tmp/." }, FullStopCase { "AfterADigit", "error 5", "error 5." },
        // C0 AE is a full stop written in two bytes, which UTF-8 forbids: it stands for no character at all.
        FullStopCase { "AfterAnOverlongFullStop", "error \xC0\xAE", "error \xC0\xAE." },
        FullStopCase { "EmptyStaysEmpty", "", "" }),
    nameOf<FullStopCase>);

struct AcceleratorCase {
    std::string name;
    std::vector<std::string> captions;
    // Runs parallel to the captions, whose order matters: an earlier caption takes its letter
    // first.
    std::vector<std::string> marked;
};

class Accelerators : public testing::TestWithParam<AcceleratorCase> { };

TEST_P(Accelerators, AreDistinctAmongSiblings)
{
    EXPECT_EQ(app::withAccelerators(GetParam().captions), GetParam().marked);
}

// In the file menu "Вылет крышки" takes В, so "Выход ротора" falls back to the start of its second
// word, and the single word "Выход" to its second letter. In the last row a and b are both taken,
// so "a" stays unmarked.
INSTANTIATE_TEST_SUITE_P(TextRules, Accelerators,
    testing::Values(
        AcceleratorCase { "MenuBar", { "Файл", "Скорость", "Помощь" }, { "&Файл", "&Скорость", "&Помощь" } },
        // A taken first letter moves the mark to the next word, then to any free letter.
        AcceleratorCase { "FileMenu", { "Остановка", "Норма", "Вылет крышки", "Выход ротора", "Показать всё", "Выход" },
            { "&Остановка", "&Норма", "&Вылет крышки", "Выход &ротора", "&Показать всё", "В&ыход" } },
        AcceleratorCase { "SpeedMenu", { "Высокая", "Средняя", "Низкая", "Пауза/Возобновление" },
            { "&Высокая", "&Средняя", "&Низкая", "&Пауза/Возобновление" } },
        AcceleratorCase { "CaseMakesNoLetterDistinct", { "Alpha", "apple" }, { "&Alpha", "a&pple" } },
        AcceleratorCase { "CaseOfCyrillic", { "Ёж", "ёлка" }, { "&Ёж", "ё&лка" } },
        AcceleratorCase { "OwnAmpersandShowsAsItself", { "A", "A & B" }, { "&A", "A && &B" } },
        AcceleratorCase { "NoLetterLeft", { "ab", "ba", "a" }, { "&ab", "&ba", "a" } }),
    nameOf<AcceleratorCase>);

} // namespace
