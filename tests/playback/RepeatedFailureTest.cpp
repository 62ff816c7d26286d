// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaybackTest.h"
#include "app/ErrorTexts.h"
#include "support/CaseName.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

using namespace playback;
namespace texts = app::texts;
namespace reason = app::texts::reason;

namespace {

// Checks that a frame which keeps failing is reported by one tick and then retried in silence, and
// what makes the same failure count as new again. Tests put a message into the window's failing
// map, call tick through failureOf and compare the text that comes out. A different message, a
// frame shown in between or a user command each bring the report back. The parameterised suites
// repeat this for the reader's messages and for the commands.
const std::filesystem::path Frame9 = Dir / "Pictures" / "9.bmp";
const std::filesystem::path Frame12 = Dir / "Pictures" / "12.bmp";

// The message a tick throws, or an empty string when it shows its frame or fails quietly.
std::string failureOf(Playback& playback)
{
    try {
        playback.tick();
    } catch (const std::runtime_error& error) {
        // Only std::runtime_error is turned into text. Any other exception leaves the function and
        // fails the test.
        return error.what();
    }
    return {};
}

// The name labels the test case, and the message is what the recording window throws for the
// frame.
struct FailureKind {
    const char* name;
    std::string message;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// FailureKind. Without it a failing case would be printed as raw bytes.
void PrintTo(const FailureKind& row, std::ostream* out)
{
    *out << row.name;
}

// Every way the reader can fail on a frame file, as it words each one.
std::vector<FailureKind> everyFailureKind()
{
    // Both helpers word their message for frame 12, the one frame the suite using this list makes
    // fail.
    const auto open = [](std::string_view why) { return texts::cannotOpen(Frame12, why); };
    const auto invalid = [](std::string_view why) { return texts::notValidBitmap(Frame12, why); };
    return {
        { "Missing", open(reason::NoSuchFile) },
        { "NotRegularFile", open(reason::NotRegularFile) },
        { "AccessDenied", open(reason::AccessDenied) },
        { "ReadError", texts::cannotRead(Frame12, texts::systemReason(std::make_error_code(std::errc::io_error))) },
        { "Empty", invalid(reason::EmptyFile) },
        { "NotBmp", invalid(reason::NotBmp) },
        { "HeaderCutShort", invalid(reason::HeaderCutShort) },
        { "DataCutShort", invalid(reason::DataCutShort) },
        { "RunsCutShort", invalid(reason::RunsCutShort) },
        { "RunsOutsideImage", invalid(reason::RunsOutsideImage) },
        { "DataInsideHeader", invalid(reason::DataInsideHeader) },
        { "CompressedTopDown", invalid(reason::CompressedTopDown) },
        { "ZeroHeight", invalid(reason::ZeroHeight) },
        { "UnknownHeader", invalid(reason::unknownHeader(20)) },
        { "UnsupportedCompression", invalid(reason::unsupportedCompression("JPEG")) },
        { "UnknownCompression", invalid(reason::unknownCompression(9)) },
        { "InvalidBitCount", invalid(reason::invalidBitCount(7)) },
        { "CompressionNeedsBitCount", invalid(reason::compressionNeedsBitCount("RLE8", 8, 4)) },
        { "MasksNeedBitCount", invalid(reason::masksNeedBitCount(24)) },
        { "InvalidPlanes", invalid(reason::invalidPlanes(2)) },
        { "InvalidWidth", invalid(reason::invalidWidth(-600)) },
        { "InvalidMask", invalid(reason::invalidMask(0x0f0f)) },
        { "TooLarge", invalid(reason::tooLarge(16385, 1)) },
    };
}

class FrameThatStaysBad : public PlaybackTest, public testing::WithParamInterface<FailureKind> { };

} // namespace

// The trap this guards against: every retry reported anew, so the report is back as soon as it is closed.
TEST_P(FrameThatStaysBad, IsReportedOnceThenRetriedQuietlyUntilItIsBack)
{
    // Starting shows the still 1.bmp, and the three ticks show 9, 10 and 11, so the next tick is
    // the first to ask for frame 12.
    playback.start(Scenario::CoverEjection);
    for (int i = 0; i < 3; ++i) // 9, 10, 11
        playback.tick();
    // Taken before the first failure, so the comparison in the loop also proves that the reported
    // tick and the quiet ones leave every counter where it was.
    const PlaybackState before = playback.state();
    window.failing[Frame12] = GetParam().message;

    EXPECT_EQ(failureOf(playback), GetParam().message);
    for (int retry = 0; retry < 5; ++retry) {
        // Cleared on each pass so that the log holds the work of one retry. A single show line
        // means the tick touched neither the clock, the buttons nor the status text.
        window.log.clear();
        EXPECT_EQ(failureOf(playback), "") << "retry " << retry;
        EXPECT_EQ(window.log, std::vector<std::string> { "show 12.bmp" }) << "the clock goes on trying the frame";
        EXPECT_EQ(playback.state(), before);
        EXPECT_TRUE(window.clockOn);
    }
    EXPECT_EQ(window.shownNames().back(), "11.bmp") << "the old picture stays";

    // With the failure gone, the first tick shows the waiting frame 12 and the second shows 13.
    window.failing.clear();
    playback.tick();
    playback.tick();
    EXPECT_EQ(window.shownNames().back(), "13.bmp") << "a restored file resumes the run by itself";
}

INSTANTIATE_TEST_SUITE_P(Playback, FrameThatStaysBad, testing::ValuesIn(everyFailureKind()), CaseName {});

using RepeatedTickFailure = PlaybackTest;

TEST_F(RepeatedTickFailure, AnotherFailureIsReportedAndSoIsTheFirstAfterIt)
{
    playback.start(Scenario::CoverEjection);
    const std::string missing = texts::cannotOpen(Frame9, reason::NoSuchFile);
    const std::string cut = texts::notValidBitmap(Frame9, reason::DataCutShort);

    // The same frame fails throughout and only the wording changes: missing, then cut short, then
    // missing again. The last step would stay quiet if all earlier messages were remembered
    // instead of the latest one.
    window.failing[Frame9] = missing;
    EXPECT_EQ(failureOf(playback), missing);
    EXPECT_EQ(failureOf(playback), "");
    window.failing[Frame9] = cut;
    EXPECT_EQ(failureOf(playback), cut);
    EXPECT_EQ(failureOf(playback), "");
    window.failing[Frame9] = missing;
    EXPECT_EQ(failureOf(playback), missing) << "only the failure just reported is kept quiet";
}

TEST_F(RepeatedTickFailure, TheSameFailureAfterAFrameHasShownIsReportedAgain)
{
    playback.start(Scenario::Normal);
    const std::string missing = texts::cannotOpen(Dir / "Pictures" / "3.bmp", reason::NoSuchFile);
    playback.tick(); // 1
    playback.tick(); // 2
    window.failing[Dir / "Pictures" / "3.bmp"] = missing;
    EXPECT_EQ(failureOf(playback), missing);
    EXPECT_EQ(failureOf(playback), "");

    window.failing.clear();
    // The first of these eight ticks shows frame 3, which ends the silence. The other seven bring
    // the run round until 3 is next again.
    for (int i = 0; i < 8; ++i) // 3 … 8, 1, 2
        playback.tick();
    // Frame holds the number the next tick will show. Were it not 3, the failure set below would
    // not be met and the last check would mean nothing.
    ASSERT_EQ(playback.state().Frame, 3);
    window.failing[Dir / "Pictures" / "3.bmp"] = missing;
    EXPECT_EQ(failureOf(playback), missing);
}

namespace {

// One way for the user to step in between two identical failures.
struct UserCommand {
    const char* name;
    std::function<void(Playback&)> give;
};

void PrintTo(const UserCommand& row, std::ostream* out)
{
    *out << row.name;
}

class AfterACommand : public PlaybackTest, public testing::WithParamInterface<UserCommand> { };

} // namespace

TEST_P(AfterACommand, TheSameFailureIsReportedAgain)
{
    const std::string missing = texts::cannotOpen(Frame9, reason::NoSuchFile);
    // Set before the run starts, which is harmless because start shows 1.bmp and frame 9 is first
    // read by a tick.
    window.failing[Frame9] = missing;
    playback.start(Scenario::CoverEjection);
    EXPECT_EQ(failureOf(playback), missing);
    EXPECT_EQ(failureOf(playback), "");

    GetParam().give(playback);
    // The command must leave the run waiting at frame 9, otherwise the next failure would not be
    // the same one.
    ASSERT_EQ(playback.state().Frame, 9);
    EXPECT_EQ(failureOf(playback), missing);
}

INSTANTIATE_TEST_SUITE_P(Playback, AfterACommand,
    testing::Values(UserCommand { "PauseAndResume",
                        [](Playback& p) {
                            // Two calls, so that the run is paused and then goes on from the same
                            // frame.
                            p.pauseResume();
                            p.pauseResume();
                        } },
        UserCommand { "SpeedAlreadyChosen", [](Playback& p) { p.setSpeed(Speed::Medium); } },
        UserCommand { "AnotherSpeed", [](Playback& p) { p.setSpeed(Speed::Low); } },
        UserCommand { "SameRunAgain", [](Playback& p) { p.start(Scenario::CoverEjection); } },
        UserCommand { "StopThenTheRunAgain",
            [](Playback& p) {
                p.stopCommand();
                p.start(Scenario::CoverEjection);
            } }),
    CaseName {});
