#include "common/TextRules.h"

#include "common/Accelerators.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* executable;
    const char* title;
};

class ApplicationTitle : public testing::TestWithParam<TitleCase> { };

TEST_P(ApplicationTitle, FollowsTheExecutablesName)
{
    const auto path = std::filesystem::path(reinterpret_cast<const char8_t*>(GetParam().executable));
    EXPECT_EQ(common::applicationTitle(path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(TextRules, ApplicationTitle,
    testing::Values(TitleCase { "/usr/lib/kestrum/Kestrum", "Kestrum" },
        TitleCase { "C:/Programs/DEMO.V2.EXE", "Demo" }, // cut at the first full stop, the rest in lower case
        TitleCase { "/opt/v1.2/KESTRUM.BIN", "Kestrum" }, // full stops in folders play no part
        TitleCase { "/x/kESTRUM", "kestrum" }, // the first character is kept as it is
        TitleCase { "/x/ГЭС.exe", "Гэс" }, TitleCase { "/x/ÉCOLE ÑANDÚ.exe", "École ñandú" },
        TitleCase { "/x/ΥΔΡΟ.exe", "Υδρο" }, TitleCase { "/x/.hidden", "" }));

struct FullStopCase {
    const char* message;
    const char* shown;
};

class FullStop : public testing::TestWithParam<FullStopCase> { };

TEST_P(FullStop, IsAppendedAfterCharactersAboveIt)
{
    EXPECT_EQ(common::withFullStop(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(TextRules, FullStop,
    testing::Values(FullStopCase { "нет такого файла", "нет такого файла." },
        FullStopCase { "Bitmap is not valid.", "Bitmap is not valid." },
        FullStopCase { "Cannot open \"x\"", "Cannot open \"x\"" }, // the closing quote is below the full stop
        FullStopCase { "cut short (3 of 9 bytes)", "cut short (3 of 9 bytes)" }, FullStopCase { "/tmp/", "/tmp/." },
        FullStopCase { "error 5", "error 5." }, FullStopCase { "Ошибка", "Ошибка." }, FullStopCase { "", "" }));

struct AcceleratorCase {
    std::vector<std::string> captions;
    std::vector<std::string> marked;
};

class Accelerators : public testing::TestWithParam<AcceleratorCase> { };

TEST_P(Accelerators, AreDistinctAmongSiblings)
{
    EXPECT_EQ(common::withAccelerators(GetParam().captions), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(TextRules, Accelerators,
    testing::Values(AcceleratorCase { { "Файл", "Скорость", "Помощь" }, { "&Файл", "&Скорость", "&Помощь" } },
        // A taken first letter moves the mark to the next word, then to any free letter.
        AcceleratorCase { { "Остановка", "Норма", "Вылет крышки", "Выход ротора", "Показать всё", "Выход" },
            { "&Остановка", "&Норма", "&Вылет крышки", "Выход &ротора", "&Показать всё", "В&ыход" } },
        AcceleratorCase { { "Высокая", "Средняя", "Низкая", "Пауза/Возобновление" },
            { "&Высокая", "&Средняя", "&Низкая", "&Пауза/Возобновление" } },
        AcceleratorCase { { "Alpha", "apple" }, { "&Alpha", "a&pple" } }, // case makes no letter distinct
        AcceleratorCase { { "Ёж", "ёлка" }, { "&Ёж", "ё&лка" } },
        AcceleratorCase { { "A", "A & B" }, { "&A", "A && &B" } }, // a caption's own & shows as itself
        AcceleratorCase { { "ab", "ba", "a" }, { "&ab", "&ba", "a" } })); // no letter left

} // namespace
