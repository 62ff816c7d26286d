// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HandlerFailure.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// Checks how app::failureOf turns the outcome of a callable into an optional message: the text of
// a standard exception, a fixed Russian text for another thrown type, and nullopt when nothing is
// thrown.
TEST(HandlerFailure, IsTheMessageOfTheErrorAHandlerRaised)
{
    const auto failure
        = app::failureOf([] { throw std::runtime_error("Не удаётся открыть файл \"1.bmp\": нет такого файла"); });
    EXPECT_EQ(failure, "Не удаётся открыть файл \"1.bmp\": нет такого файла");
}

TEST(HandlerFailure, IsTheUnknownErrorForAnythingElseThrown)
{
    EXPECT_EQ(app::failureOf([] { throw 42; }), "Неизвестная ошибка");
}

TEST(HandlerFailure, IsNothingWhenTheHandlerRanToTheEnd)
{
    // The flag proves that nullopt came from a handler that ran, not from one skipped.
    bool ran = false;
    EXPECT_EQ(app::failureOf([&] { ran = true; }), std::nullopt);
    EXPECT_TRUE(ran);
}

} // namespace
