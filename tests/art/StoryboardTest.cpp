// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Storyboard.h"

#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Pressure.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QLineF>
#include <QPolygonF>

#include <gtest/gtest.h>

TEST(Storyboard, CoversFramesZeroTo68AndNamesAnyOtherNumber)
{
    EXPECT_NO_THROW(art::frameScene(0));
    EXPECT_NO_THROW(art::frameScene(art::frameCount - 1));
    for (const int n : { -1, art::frameCount, 255 }) {
        SCOPED_TRACE(n);
        try {
            art::frameScene(n);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(n)), std::string::npos) << e.what();
        }
    }
}

namespace {

// How far the rotor turns into frame n, 2 … 68, from the frame shown before it: the still frame 1 before
// each run.
double turnInto(int n)
{
    const int before = n == 9 || n == 34 ? 1 : n - 1;
    return art::frameScene(n).rotorAngle - art::frameScene(before).rotorAngle;
}

} // namespace

// The runner turns with the water through it: it never stops dead, but slows over frames as the flow
// dies; it turns in every frame water is drawn running through it, and comes to rest within the few
// frames its weight carries it on after the flow has stopped.
TEST(Storyboard, RunnerSpinsDownWithTheFlowThroughIt)
{
    const double normal = turnInto(2);
    for (const auto& [first, last] : { std::pair { 9, 33 }, std::pair { 34, 68 } }) {
        int stopped = 0;
        int rest = 0;
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene now = art::frameScene(n);
            const double step = turnInto(n);
            EXPECT_GE(step, (n == first ? normal : turnInto(n - 1)) - 0.3 * normal - 1e-9)
                << "the runner loses most of its speed in one frame";
            if (now.outflowFlow > 0) {
                EXPECT_GT(step, 0) << "the runner stands in the water running through it";
            }
            if (stopped == 0 && now.outflowFlow <= 0)
                stopped = n;
            if (rest == 0 && step <= 0)
                rest = n;
        }
        ASSERT_GT(stopped, 0) << "the flow through the runner never stops";
        ASSERT_GT(rest, 0) << "the runner never comes to rest";
        EXPECT_LE(rest, stopped + 4) << "the runner turns on long after the flow has stopped";
        for (int n = rest; n <= last; ++n)
            EXPECT_EQ(turnInto(n), 0) << "the runner at rest turns again in " << n;
    }
}

// Once its drive goes, the heavy runner coasts down by one rule in both accidents: it loses speed at one
// even rate, the same in both, and slowly enough to turn on for several frames.
TEST(Storyboard, RunnerCoastsDownAlikeInBothRuns)
{
    const double normal = turnInto(2);
    std::vector<double> rates;
    for (const auto& [first, last] : { std::pair { 9, 33 }, std::pair { 34, 68 } }) {
        SCOPED_TRACE(first);
        double steepest = 0;
        int slowing = 0;
        for (int n = first; n <= last; ++n) {
            const double loss = (n == first ? normal : turnInto(n - 1)) - turnInto(n);
            steepest = std::max(steepest, loss / normal);
            slowing += loss > 1e-9;
        }
        EXPECT_GE(slowing, 5) << "the runner runs down in a few frames";
        EXPECT_LE(steepest, 0.2) << "the runner loses a fifth of its service speed or more in a frame";
        rates.push_back(steepest);
    }
    EXPECT_NEAR(rates[0], rates[1], 1e-9) << "the two accidents slow the runner at different rates";
}

// Cut off the grid by the trip while the whole flow still drives it, the unloaded runner races: plainly
// faster than in service, yet under half a pole pitch a frame, so it still reads as turning forwards.
TEST(Storyboard, RunnerRacesOnceTrippedWithTheFlowOn)
{
    const double normal = turnInto(2);
    // The poles, and the runner's blades, are 45 degrees apart.
    constexpr double halfPitch = 360.0 / 8 / 2;
    double fastest = 0;
    for (int n = 2; n < art::frameCount; ++n) {
        SCOPED_TRACE(n);
        const art::Scene now = art::frameScene(n);
        EXPECT_LT(turnInto(n), halfPitch - 2) << "the runner's step reads as turning backwards";
        EXPECT_NEAR(turnInto(n), normal * now.rotorSpeed, 1e-9) << "the speed the picture gives is not its step";
        if (now.power > 0 || now.coverOut > 0 || now.conduitFlow < 1 || now.outflowFlow < 1)
            continue;
        EXPECT_GT(turnInto(n), normal) << "the runner cut off the grid keeps its service speed";
        fastest = std::max(fastest, turnInto(n));
    }
    EXPECT_GE(fastest, 1.4 * normal) << "the tripped runner never plainly races";
}

// Gate 2 is seen on its way down, then rests shut for a while before the cover starts to go.
TEST(Storyboard, Gate2ComesDownInSightAndStaysShut)
{
    int moving = 0;
    int restingBeforeTheCoverGoes = 0;
    for (int n = 34; n <= 68; ++n) {
        SCOPED_TRACE(n);
        const art::Scene s = art::frameScene(n);
        const double before = art::frameScene(n - 1).gateClosed;
        EXPECT_GE(s.gateClosed, before) << "Gate 2 goes back up";
        moving += s.gateClosed > 0 && s.gateClosed < 1;
        restingBeforeTheCoverGoes += s.gateClosed == 1 && s.coverLift == 0 && s.coverOut == 0;
    }
    EXPECT_EQ(art::frameScene(68).gateClosed, 1);
    EXPECT_GE(moving, 3) << "frames that show Gate 2 on its way down";
    EXPECT_GE(restingBeforeTheCoverGoes, 3) << "frames that show Gate 2 shut before the cover stirs";
}

// Both accidents strain the cover by one rule: what has stood over its limit, frame by frame, snaps its
// bolts, so the same strain has snapped as many bolts in either run, never more than two in a frame.
// Held by none it stands plainly lifted off its seat, bursts the next time the gauge passes the limit,
// and goes in the frame after. In standing water the build-up from the gate stirring to the cover going
// is long enough to follow.
TEST(Storyboard, BoltsSnapByTheStrainOverTheLimit)
{
    // Strain and snapped bolts in every frame the cover is seated, from both runs.
    std::vector<std::pair<double, int>> held;
    for (const auto& [first, last] : { std::pair { 9, 33 }, std::pair { 34, 68 } }) {
        SCOPED_TRACE(first);
        double strain = 0;
        int unbolted = 0;
        int goes = 0;
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene now = art::frameScene(n);
            if (now.coverOut > 0) {
                goes = n;
                break;
            }
            strain += std::max(0.0, now.pressure - art::pressure::coverLimit);
            held.emplace_back(strain, now.boltsBroken);
            EXPECT_LE(now.boltsBroken - art::frameScene(n == first ? 1 : n - 1).boltsBroken, 2)
                << "too many bolts snap at once";
            if (now.boltsBroken == art::motion::boltCount) {
                EXPECT_GE(now.coverLift, 8) << "the unbolted cover sits flat on its seat";
                if (unbolted == 0 && n > first && art::frameScene(n - 1).boltsBroken == art::motion::boltCount
                    && now.pressure > art::pressure::coverLimit)
                    unbolted = n;
            }
        }
        ASSERT_GT(goes, 0) << "the cover never goes";
        EXPECT_EQ(goes, unbolted + 1) << "the unbolted cover goes at another time than the next pass over the limit";
        EXPECT_GT(art::frameScene(goes - 1).coverCrack, 0) << "the cover does not burst before it goes";
    }
    for (const auto& [strain, bolts] : held)
        for (const auto& [other, otherBolts] : held)
            if (strain <= other) {
                EXPECT_LE(bolts, otherBolts) << "a strain of " << strain << " snaps more bolts than one of " << other;
            }
    int stirs = 34;
    while (art::frameScene(stirs).gateClosed == 0)
        ++stirs;
    int goes = stirs;
    while (art::frameScene(goes).coverOut == 0)
        ++goes;
    EXPECT_GE(goes - stirs, 7) << "from Gate 2 stirring to the cover going";
}

// Each of the failure's key states stays long enough to read at the program's speeds: the surge
// swinging behind the shut outlet with the cover still seated, the halves' flight and, in standing water, the rotor's
// rise.
TEST(Storyboard, KeyStatesLastLongEnoughToRead)
{
    constexpr int enough = 6;
    for (const auto& [first, last] : { std::pair { 9, 33 }, std::pair { 34, 68 } }) {
        SCOPED_TRACE(first);
        int flying = 0;
        for (int n = first; n <= last; ++n) {
            const double out = art::frameScene(n).coverOut;
            flying += out > 0 && out < 1;
        }
        EXPECT_GE(flying, enough) << "frames of the halves' flight";
    }
    int surging = 0;
    int rising = 0;
    for (int n = 34; n <= 68; ++n) {
        const art::Scene now = art::frameScene(n);
        surging += now.gateClosed >= 1 && now.coverOut == 0;
        rising += art::motion::rotorPose(now).y < art::motion::rotorPose(art::frameScene(n - 1)).y;
    }
    EXPECT_GE(surging, enough) << "frames of the surge with the cover seated";
    EXPECT_GE(rising, enough) << "frames of the rotor rising";
}

// The rotor's way out and back reads as one throw: it moves in every frame it is off its seat, stands
// upright only while the column of water carries it, and is never seen upright without rising, as if
// hanging there before it tips.
TEST(Storyboard, RotorIsThrownWithoutHanging)
{
    int off = 0;
    for (int n = 35; n <= 68; ++n) {
        const art::Scene now = art::frameScene(n);
        if (now.rotorOut <= 0 || now.rotorOut >= 1)
            continue;
        SCOPED_TRACE(n);
        ++off;
        const art::motion::Pose pose = art::motion::rotorPose(now);
        const double moved = pose.y - art::motion::rotorPose(art::frameScene(n - 1)).y;
        const QPolygonF from = art::motion::rotorOutline(art::frameScene(n - 1));
        const QPolygonF to = art::motion::rotorOutline(now);
        double farthest = 0;
        for (qsizetype i = 0; i < from.size(); ++i)
            farthest = std::max(farthest, QLineF(from[i], to[i]).length());
        EXPECT_GE(farthest, 3) << "the rotor hangs in the air";
        const bool upright = pose.angle == 0;
        EXPECT_EQ(upright, !art::motion::column(now).isEmpty()) << "upright with nothing under it, or tipped on it";
        // Carried clear of the pit's mouth it still rises under the push, never hanging there.
        if (upright) {
            EXPECT_LT(moved, 0) << "upright without rising";
            EXPECT_FALSE(art::motion::pressureArrows(now).empty()) << "upright with no push under it";
        }
    }
    EXPECT_GE(off, 6) << "the rotor's throw is hardly seen";
}

// What drives the rotor up is in sight for its whole rise: its lowest point rises only in frames the red
// arrows push under it; once they have gone it never floats up again, its lowest point only ever coming
// down, though its middle rises as it tips up over a corner.
TEST(Storyboard, RotorRisesOnlyWhilePushed)
{
    bool pushedOnce = false;
    bool left = false;
    for (int n = 35; n <= 68; ++n) {
        SCOPED_TRACE(n);
        const art::Scene now = art::frameScene(n);
        const art::Scene was = art::frameScene(n - 1);
        const bool pushed = !art::motion::pressureArrows(now).empty() && now.rotorOut > 0;
        pushedOnce = pushedOnce || pushed;
        left = left || (pushedOnce && !pushed);
        // Tipping over a corner on the floor, its lowest point stays put, to within what arithmetic loses.
        if (art::motion::rotorRect(now).bottom() < art::motion::rotorRect(was).bottom() - 1e-9) {
            EXPECT_TRUE(pushed) << "the rotor rises with nothing pushing it";
        }
        if (left) {
            EXPECT_FALSE(pushed) << "the push comes back";
            EXPECT_GE(art::motion::rotorRect(now).bottom(), art::motion::rotorRect(was).bottom() - 1e-9)
                << "the rotor floats up off the water";
        }
    }
    EXPECT_TRUE(left) << "the rotor is never seen pushed up and let go";
}

// The protection shuts the intake by one rule in both accidents: its emergency close starts in the frame
// after the cover goes, never while the cover holds, so the gauge up to the failure owes nothing to it;
// it comes down at one slow even pace in both, seen moving from its first step (near five pixels a
// frame), and takes the same frames.
TEST(Storyboard, IntakeClosesAfterTheCoverGoesAtOnePace)
{
    std::vector<int> closing;
    for (const auto& [first, last] : { std::pair { 9, 33 }, std::pair { 34, 68 } }) {
        SCOPED_TRACE(first);
        int frames = 0;
        int coverGoes = 0;
        int starts = 0;
        for (int n = first; n <= last; ++n) {
            const art::Scene now = art::frameScene(n);
            const art::Scene was = art::frameScene(n == first ? 1 : n - 1);
            if (now.coverOut > 0 && was.coverOut == 0)
                coverGoes = n;
            if (now.intakeClosed > 0 && was.intakeClosed == 0) {
                starts = n;
                EXPECT_GE(art::motion::intakeGate(now).top() - art::motion::intakeGate(was).top(), 4.5)
                    << "the gate barely stirs in " << n;
            }
            frames += now.intakeClosed > 0 && now.intakeClosed < 1;
            EXPECT_LE(now.intakeClosed - was.intakeClosed, 1.0 / 3 + 1e-9) << "the gate jumps down in " << n;
            if (now.intakeClosed > 0 && was.intakeClosed > 0 && was.intakeClosed < 1) {
                EXPECT_NEAR(
                    now.intakeClosed - was.intakeClosed, was.intakeClosed - art::frameScene(n - 2).intakeClosed, 1e-9)
                    << "the gate changes pace in " << n;
            }
        }
        ASSERT_GT(coverGoes, 0) << "the cover never goes";
        EXPECT_EQ(starts, coverGoes + 1) << "the intake does not start down in the frame after the cover goes";
        EXPECT_GT(frames, 0) << "the intake gate is never seen closing";
        closing.push_back(frames);
    }
    EXPECT_EQ(closing[0], closing[1]) << "the two accidents shut the intake at different paces";
}

// The intake gate throttles the flow all the way down, not only in its last step: in every frame it
// comes on down, the flow in the conduit and the dying jets fall by one even step, and the gauge falls
// by a step the reading plainly shows, no step much bigger than another.
TEST(Storyboard, ClosingIntakeThrottlesInEvenSteps)
{
    for (const auto& [first, last] : { std::pair { 9, 33 }, std::pair { 34, 68 } }) {
        SCOPED_TRACE(first);
        std::vector<double> flow;
        std::vector<double> jets;
        std::vector<double> gauge;
        for (int n = first + 1; n <= last; ++n) {
            const art::Scene now = art::frameScene(n);
            const art::Scene was = art::frameScene(n - 1);
            if (was.intakeClosed <= 0 || now.intakeClosed <= was.intakeClosed)
                continue;
            flow.push_back(was.conduitFlow - now.conduitFlow);
            if (now.spray < was.spray)
                jets.push_back(was.spray - now.spray);
            gauge.push_back(was.pressure - now.pressure);
        }
        ASSERT_GE(flow.size(), 3U) << "the gate is barely seen coming down";
        ASSERT_GE(jets.size(), 3U) << "the jets are barely seen dying away";
        for (const std::vector<double>* steps : { &flow, &jets }) {
            const auto [least, most] = std::minmax_element(steps->begin(), steps->end());
            EXPECT_GT(*least, 0.05) << "a step of the gate that barely throttles";
            EXPECT_NEAR(*least, *most, 1e-9) << "the gate throttles unevenly";
        }
        const auto [least, most] = std::minmax_element(gauge.begin(), gauge.end());
        EXPECT_GE(*least, 0.015) << "the gauge barely stirs as the gate comes down";
        EXPECT_LE(*most, 2 * *least) << "the gauge falls unevenly as the gate comes down";
    }
}
