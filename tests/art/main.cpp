// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// Painting text needs a GUI application for its fonts; merely listing the tests must not need one.
class GuiApplication : public testing::Environment {
public:
    GuiApplication(int& argc, char** argv)
        : argc_(argc)
        , argv_(argv)
    {
    }
    void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QGuiApplication> app_;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new GuiApplication(argc, argv));
    return RUN_ALL_TESTS();
}
