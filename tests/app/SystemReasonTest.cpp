// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorTexts.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct ReasonCase {
    std::string name;
    std::errc error;
    std::string reason;
};

std::ostream& operator<<(std::ostream& out, const ReasonCase& c)
{
    return out << c.name;
}

class SystemReason : public testing::TestWithParam<ReasonCase> { };

// Called directly: the tests run as root, for whom no file is unreadable.
TEST_P(SystemReason, IsSaidInRussian)
{
    EXPECT_EQ(app::texts::systemReason(std::make_error_code(GetParam().error)), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(ErrorTexts, SystemReason,
    testing::Values(ReasonCase { "PermissionDenied", std::errc::permission_denied, "нет прав на чтение" },
        ReasonCase { "OperationNotPermitted", std::errc::operation_not_permitted, "нет прав на чтение" },
        ReasonCase { "NoSuchFile", std::errc::no_such_file_or_directory, "нет такого файла" },
        ReasonCase { "NotADirectory", std::errc::not_a_directory, "часть пути — не папка" },
        ReasonCase {
            "SymbolicLinkLoop", std::errc::too_many_symbolic_link_levels, "слишком много символических ссылок" },
        ReasonCase { "NameTooLong", std::errc::filename_too_long, "слишком длинное имя" },
        ReasonCase { "InputOutput", std::errc::io_error, "ошибка ввода-вывода" }),
    [](const testing::TestParamInfo<ReasonCase>& param) { return param.param.name; });

// A reason the program has no words for is the system's own, not an empty one.
TEST(ErrorTexts, OtherSystemReasonsAreTheSystemsOwn)
{
    const std::error_code error = std::make_error_code(std::errc::no_space_on_device);
    EXPECT_EQ(app::texts::systemReason(error), error.message());
}

} // namespace
