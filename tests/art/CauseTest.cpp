// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Palette.h"
#include "art/Pressure.h"
#include "art/Storyboard.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Each accident as it plays, from the still frame 1 shown before it.
const std::vector<std::pair<int, int>> accidents { { 9, 33 }, { 34, 68 } };

art::Scene before(int n, int first)
{
    return art::frameScene(n == first ? 1 : n - 1);
}

} // namespace

// The gauge climbs only while something the student can see drives it: the reservoir rising, the
// outlet gate coming down on the running water, or the surge that gate threw up swinging back while
// the cover holds it in. Pressure never creeps up in still water.
TEST(Causes, PressureRisesOnlyWithTheReservoirOrTheClosingGate)
{
    for (const auto& [first, last] : accidents) {
        bool surged = false;
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene was = before(n, first);
            const art::Scene now = art::frameScene(n);
            if (now.pressure > was.pressure + 1e-9) {
                // Up to the peak at which the cover breaks loose.
                const bool swinging = now.gateClosed >= 1 && was.coverOut == 0 && surged;
                EXPECT_TRUE(now.headLevel > was.headLevel || now.gateClosed > was.gateClosed || swinging)
                    << "the gauge climbs from " << was.pressure << " to " << now.pressure
                    << " with nothing to drive it";
            }
            surged = surged || (now.gateClosed >= 1 && now.pressure > art::pressure::coverLimit);
        }
    }
}

// The red arrow on the reservoir says "rising": it shows exactly while the level goes up.
TEST(Causes, LevelArrowShowsOnlyWhileTheReservoirRises)
{
    int rising = 0;
    for (const auto& [first, last] : accidents) {
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene now = art::frameScene(n);
            const bool rises = now.headLevel > before(n, first).headLevel;
            rising += rises;
            EXPECT_EQ(!art::motion::levelArrows(now).empty(), rises);
        }
    }
    EXPECT_GT(rising, 0) << "the reservoir never rises";
}

// The cover fails for a reason shown on it: its bolts snap only while the gauge stands plainly over
// the cover's limit, not with the needle on its mark, and it leaves its seat only once every bolt has
// gone.
TEST(Causes, CoverGoesOnlyOnceItsBoltsHaveSnappedOverItsLimit)
{
    for (const auto& [first, last] : accidents)
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene now = art::frameScene(n);
            if (now.boltsBroken > before(n, first).boltsBroken) {
                EXPECT_GT(now.pressure, art::pressure::coverLimit + 0.05)
                    << "a bolt snaps under a pressure it can bear";
            }
            if (now.coverOut > 0) {
                EXPECT_EQ(now.boltsBroken, art::motion::boltCount) << "the cover leaves a seat still bolted down";
            }
        }
}

// Why the two accidents end differently: behind the shut outlet gate the water has no way out but up
// the pit, so only there does it lift the rotor, on a column of water rising under it.
TEST(Causes, OnlyTheShutOutletLiftsTheRotor)
{
    for (int n = 9; n <= 33; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(art::frameScene(n).gateClosed, 0);
        EXPECT_EQ(art::frameScene(n).rotorOut, 0);
    }
    int lifting = 0;
    for (int n = 34; n <= 68; ++n) {
        SCOPED_TRACE(n);
        const art::Scene now = art::frameScene(n);
        // Its lowest point: tipping up over a corner it lifts its middle by itself.
        if (art::motion::rotorRect(now).bottom() < art::motion::rotorRect(art::frameScene(n - 1)).bottom() - 1e-9) {
            ++lifting;
            EXPECT_GE(now.gateClosed, 1) << "the rotor rises with the outlet open";
            EXPECT_FALSE(art::motion::column(now).isEmpty()) << "the rotor rises with no water under it";
        }
    }
    EXPECT_GT(lifting, 0) << "the rotor is never lifted";
}

// Water stands only where a path brings it: the pit fills only through the opening the cover left,
// the jets and the flood come only out of the brim-full pit, and only a flood runs out of the door.
TEST(Causes, WaterComesOnlyFromWhereAPathBringsIt)
{
    for (int n = 0; n < art::frameCount; ++n) {
        SCOPED_TRACE(n);
        const art::Scene s = art::frameScene(n);
        if (s.pitWater > 0) {
            EXPECT_GT(s.coverOut, 0) << "water in the pit under a seated cover";
        }
        if (s.spray > 0 || s.hallWater > 0) {
            EXPECT_GE(s.pitWater, 1) << "water thrown into the hall out of a pit not yet full";
        }
        if (art::motion::spill(s) > 0) {
            EXPECT_GT(s.hallWater, 0) << "water runs out of the door with none on the floor";
        }
    }
}

// The sign of power is lit exactly while water turns the runner and the cover still holds all its
// bolts: the protection cuts the unit off the grid as the first bolts snap, and it goes out when the
// water stops though the runner coasts on, and not before.
TEST(Causes, PowerIsSentOnlyWhileTheRunnerTurnsAndTheCoverHolds)
{
    const std::vector<std::pair<int, int>> runs { { 1, 8 }, { 9, 33 }, { 34, 68 } };
    for (const auto& [first, last] : runs)
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene was = art::frameScene(n != first ? n - 1 : first == 1 ? 8 : 1);
            const art::Scene now = art::frameScene(n);
            const bool turning = now.rotorAngle != was.rotorAngle && now.outflowFlow > 0;
            EXPECT_EQ(now.power > 0, turning && now.coverOut == 0 && now.boltsBroken == 0)
                << "turning " << turning << ", bolts " << now.boltsBroken << ", power " << now.power;
        }
    EXPECT_EQ(art::frameScene(0).power, 0);
    EXPECT_EQ(art::startScene().power, 0);
}

// Up to the frame the cover goes the cause builds up to the failure: the gauge never falls, but for
// the surge of a gate shut on running water swinging about the head standing behind it, or the intake
// gate coming down, and with the outlet open, once over the cover's limit it stays over it until the
// cover goes.
TEST(Causes, GaugeNeverFallsUntilTheCoverGoes)
{
    for (const auto& [first, last] : accidents) {
        int n = first;
        bool overLimit = false;
        for (; n <= last && art::frameScene(n).coverOut == 0; ++n) {
            SCOPED_TRACE(n);
            const art::Scene was = before(n, first);
            const art::Scene now = art::frameScene(n);
            overLimit = overLimit || now.pressure > art::pressure::coverLimit;
            if (overLimit && now.gateClosed < 1) {
                EXPECT_GT(now.pressure, art::pressure::coverLimit) << "the gauge falls back under the cover's limit";
            }
            if (now.pressure < was.pressure) {
                EXPECT_TRUE(now.gateClosed >= 1 || now.intakeClosed > was.intakeClosed)
                    << "the gauge falls before the failure with nothing shut";
            }
        }
        EXPECT_LE(n, last) << "the cover never goes";
    }
}

// A gate shut on running water gives a sharp surge, highest in the frame the gate comes down, that
// swings about the head standing behind the gate, as a water hammer does: each peak lower, each
// trough shallower, the troughs under the standing reading as the peaks are over it. The cover fails
// in that surge: every peak is plainly over its limit, and it bursts at a peak, before the swing could
// die down to the standing head, and goes in the next frame, the pressure falling with it.
TEST(Causes, TheCoverFailsInTheSurgeOfTheShutGate)
{
    int shut = 34;
    while (art::frameScene(shut).gateClosed < 1)
        ++shut;
    const double surge = art::frameScene(shut).pressure;
    EXPECT_GT(surge, art::pressure::coverLimit + 0.05) << "no sharp surge";
    EXPECT_GT(surge - art::frameScene(shut - 1).pressure, 0.1) << "no sharp surge";
    int goes = shut;
    while (goes <= 68 && art::frameScene(goes).coverOut == 0)
        ++goes;
    ASSERT_LE(goes, 68) << "the cover never goes";
    EXPECT_LE(goes, shut + 8) << "the cover outlasts the surge";
    std::vector<double> peaks { surge };
    std::vector<double> troughs;
    double sum = 0;
    for (int n = shut; n < goes; ++n) {
        SCOPED_TRACE(n);
        const double now = art::frameScene(n).pressure;
        sum += now;
        if (n != shut) {
            EXPECT_LT(now, surge) << "the surge is not the sharpest reading";
            const double was = art::frameScene(n - 1).pressure;
            EXPECT_GT(std::abs(now - was), 0.05) << "the needle stands still in the surge";
            const double next = art::frameScene(n + 1).pressure;
            if (now > was && now >= next)
                peaks.push_back(now);
            if (now < was && now < next)
                troughs.push_back(now);
        }
        if (art::frameScene(n).boltsBroken > 0) {
            EXPECT_GE(n, shut) << "a bolt snaps before the surge";
        }
    }
    // It bursts at a peak, and in the frame it goes the pressure falls at once, the water let out.
    const double burst = art::frameScene(goes - 1).pressure;
    EXPECT_EQ(peaks.back(), burst) << "the cover bursts as the surge ebbs";
    EXPECT_LT(art::frameScene(goes).pressure, burst - 0.05) << "the pressure holds though the cover has gone";
    const double standing = art::startScene().pressure;
    EXPECT_NEAR(sum / (goes - shut), standing, 0.05) << "the surge swings about another reading than the standing head";
    ASSERT_GE(peaks.size(), 3u) << "the surge does not swing";
    ASSERT_GE(troughs.size(), 2u) << "the surge does not swing";
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        EXPECT_GT(peaks[i], art::pressure::coverLimit + 0.03) << "peak " << i << " stays near the limit";
        if (i > 0) {
            EXPECT_LT(peaks[i], peaks[i - 1] - 0.015) << "peak " << i << " is no lower than the one before";
        }
    }
    for (std::size_t i = 0; i < troughs.size(); ++i) {
        EXPECT_LT(troughs[i], standing - 0.05) << "trough " << i << " stays over the standing head";
        if (i > 0) {
            EXPECT_GT(troughs[i], troughs[i - 1] + 0.03) << "trough " << i << " is no shallower than the one before";
        }
    }
}

// The water hammer swings, up over two frames and down over two, rather than flickering: after the
// spike the needle turns back no sooner than two frames after it last turned.
TEST(Causes, WaterHammerSwingsRatherThanFlickers)
{
    int shut = 34;
    while (art::frameScene(shut).gateClosed < 1)
        ++shut;
    std::vector<int> turns { shut };
    double lastStep = 0;
    for (int n = shut + 1; n <= 68 && art::frameScene(n).coverOut == 0; ++n) {
        const double step = art::frameScene(n).pressure - art::frameScene(n - 1).pressure;
        if (lastStep != 0 && (step > 0) != (lastStep > 0))
            turns.push_back(n - 1);
        lastStep = step;
    }
    EXPECT_GE(turns.size(), 3u) << "the surge does not swing";
    for (std::size_t i = 1; i < turns.size(); ++i)
        EXPECT_GE(turns[i] - turns[i - 1], 2) << "the needle flickers: " << testing::PrintToString(turns);
}

// The surge is what breaks the cover: the first bolt snaps at the surge's peak and every other one
// at a later peak, with the gauge well over the limit, not as the reading ebbs back or swings up.
TEST(Causes, BoltsSnapFromTheSurgesPeak)
{
    int peak = 34;
    for (int n = 34; n <= 68; ++n)
        if (art::frameScene(n).pressure > art::frameScene(peak).pressure)
            peak = n;
    EXPECT_EQ(art::frameScene(peak - 1).boltsBroken, 0) << "a bolt snaps before the surge's peak in " << peak;
    EXPECT_GT(art::frameScene(peak).boltsBroken, 0) << "no bolt snaps at the surge's peak in " << peak;
    for (int n = 34; n <= 68; ++n) {
        SCOPED_TRACE(n);
        const art::Scene now = art::frameScene(n);
        if (now.boltsBroken > before(n, 34).boltsBroken) {
            EXPECT_GT(now.pressure, art::pressure::coverLimit + 0.05) << "a bolt snaps as the surge ebbs";
            EXPECT_GE(now.pressure, art::frameScene(n - 1).pressure) << "a bolt snaps as the surge ebbs";
            EXPECT_GE(now.pressure, art::frameScene(n + 1).pressure) << "a bolt snaps as the surge swings up";
        }
    }
}

// The red arrows on the seated cover push up from the runner's level in the turbine: none starts
// under the runner, as if the water pushed up from below the machine.
TEST(Causes, RedArrowsOnTheCoverRiseFromTheRunner)
{
    using art::layout::turbineCentre;
    int seen = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const art::Scene s = art::frameScene(n);
        if (s.coverOut > 0)
            continue;
        SCOPED_TRACE(n);
        for (const QPolygonF& arrow : art::motion::pressureArrows(s)) {
            ++seen;
            EXPECT_LE(arrow.boundingRect().bottom(), turbineCentre.y() + 1) << "the arrow starts under the runner";
        }
    }
    EXPECT_GT(seen, 0) << "no red arrows on the cover";
}

// Once the cover has gone the water runs off freely, and water on the move loses head: from the frame
// after it breaks loose the gauge reads under running water's mark in both runs and never rises again,
// and it falls in every frame the intake gate comes down. Behind the shut outlet, whose water has no
// way out but up the pit, it reads higher than behind the open one (see AfterTheBreakOnlyTrappedWaterPushesUp).
TEST(Causes, GaugeFallsUnderRunningOnceTheCoverIsOpen)
{
    for (const auto& [first, last] : accidents) {
        int n = first;
        while (n <= last && art::frameScene(n).coverOut == 0)
            ++n;
        ASSERT_LT(n, last) << "the cover never goes";
        int falling = 0;
        for (++n; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene now = art::frameScene(n);
            const art::Scene was = art::frameScene(n - 1);
            EXPECT_LT(now.pressure, art::pressure::running) << "the gauge reads the running mark or more in the flood";
            EXPECT_LE(now.pressure, was.pressure + 1e-9) << "the gauge rises after the cover has gone";
            if (now.intakeClosed > was.intakeClosed) {
                ++falling;
                EXPECT_LT(now.pressure, was.pressure) << "the gauge stands still while the intake comes down";
            }
        }
        EXPECT_GT(falling, 0) << "the intake never comes down after the cover has gone";
    }
}

// The start picture is the unit ready to run: the intake open, so the reservoir's head stands in the
// conduit, the outlet shut, so nothing flows. Water at rest bears the whole head, a little more than
// running water, which loses some to the flow; both read in the green, with a visible margin under
// the cover's limit. What is dangerous is the outlet shut on water running in through the open
// intake: the surge it throws up passes the limit while the cover holds.
TEST(Causes, OnlyTheOutletShutOnRunningWaterIsDangerous)
{
    const art::Scene start = art::startScene();
    const double running = art::frameScene(1).pressure;
    EXPECT_EQ(start.intakeClosed, 0);
    EXPECT_GE(start.gateClosed, 1);
    EXPECT_EQ(start.conduitFlow, 0);
    EXPECT_EQ(start.outflowFlow, 0);
    EXPECT_GT(start.pressure, running) << "water at rest reads less than running water";
    EXPECT_LT(start.pressure, running + 0.06) << "the start picture reads far above running";
    EXPECT_LT(start.pressure, art::pressure::greenEnd) << "the start picture reads out of the green";
    EXPECT_GT(running, art::pressure::greenStart) << "normal service reads under the green";
    EXPECT_LT(running, art::pressure::coverLimit - 0.08) << "normal service runs close to the cover's limit";
    EXPECT_GE(art::pressure::coverLimit, 1.4 * start.pressure)
        << "the cover's margin over water at rest is too thin to trust";
    int over = 0;
    for (int n = 34; n <= 68; ++n) {
        const art::Scene s = art::frameScene(n);
        if (s.gateClosed < 1 || s.coverOut > 0)
            continue;
        SCOPED_TRACE(n);
        EXPECT_EQ(s.intakeClosed, 0);
        over += s.pressure > art::pressure::coverLimit;
    }
    EXPECT_GE(over, 3) << "the shut outlet with the intake open is safe";
}

// The water's push goes with its cause: once the cover has left its seat the pressure is released,
// the water is no longer drawn dark, and red arrows show only under the halves still over the
// opening in the frame they break loose, or under a rotor that a column of water still pushes up; and
// none at all where the water runs off through the open outlet.
TEST(Causes, NoPressureMarkOnceTheCoverHasGone)
{
    int gone = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        SCOPED_TRACE(n);
        const art::Scene now = art::frameScene(n);
        if (now.coverOut <= 0)
            continue;
        ++gone;
        // The water trapped behind the shut outlet keeps its pressure while it pushes the rotor up.
        const bool pushing = now.gateClosed >= 1 && !art::motion::pressureArrows(now).empty();
        if (!pushing) {
            EXPECT_EQ(art::pressure::darkness(now.pressure), 0) << "water drawn under pressure with the cover gone";
            EXPECT_LE(now.pressure, art::pressure::coverLimit);
        }
        if (now.gateClosed < 1 || (art::motion::column(now).isEmpty() && !art::motion::coverOverOpening(now))) {
            EXPECT_TRUE(art::motion::pressureArrows(now).empty()) << "red arrows with nothing left to push";
        }
    }
    EXPECT_GT(gone, 0);
}

// Red arrows say the water pushes harder than it should: none while the water runs or stands as it
// does in normal service, at rest behind shut gates included.
TEST(Causes, NoRedArrowsInNormalServiceOrAtRest)
{
    EXPECT_TRUE(art::motion::pressureArrows(art::startScene()).empty()) << "the start picture";
    for (int n = 0; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(art::motion::pressureArrows(art::frameScene(n)).empty());
    }
}

// The generator sends power only while water flows through the runner: shut the flow, and the sign
// goes out in that frame.
TEST(Causes, PowerGoesOutWhenTheFlowStops)
{
    for (int n = 0; n < art::frameCount; ++n) {
        SCOPED_TRACE(n);
        const art::Scene now = art::frameScene(n);
        if (now.power > 0) {
            EXPECT_GT(now.outflowFlow, 0) << "power with no water through the runner";
            EXPECT_LT(now.gateClosed, 1) << "power with the outlet shut";
            EXPECT_LT(now.intakeClosed, 1) << "power with the intake shut";
        }
    }
}

// The outlet gate throttling the flow takes the drive off the runner: in the frames its edge stands in
// the outflow the runner already turns slower than in running, and the power sent out is no more than
// the share of the flow that still gets through.
TEST(Causes, RunnerAndPowerFadeWithTheThrottledFlow)
{
    const double normal = art::frameScene(2).rotorAngle - art::frameScene(1).rotorAngle;
    int throttled = 0;
    for (int n = 35; n <= 68; ++n) {
        SCOPED_TRACE(n);
        const art::Scene now = art::frameScene(n);
        const double blocked = art::motion::outflowBlocked(now);
        if (blocked <= 0 || blocked >= 1 || now.coverOut > 0)
            continue;
        ++throttled;
        EXPECT_LT(now.rotorAngle - art::frameScene(n - 1).rotorAngle, 0.9 * normal)
            << "the runner keeps its speed with the flow throttled";
        EXPECT_GT(now.power, 0) << "the power goes before the flow has stopped";
        EXPECT_LE(now.power, 1 - blocked + 1e-9) << "more power than the flow through the runner gives";
    }
    EXPECT_GT(throttled, 0) << "the outlet gate is never seen throttling the flow";
}

// Once the cover gives way, its bolts snapping, the intake gate is shut: every run ends with it down,
// the conduit and the jets still, and the gauge, cut off from the reservoir, low.
TEST(Causes, EachAccidentEndsWithTheIntakeShutAndTheWaterStill)
{
    for (const auto& [first, last] : accidents) {
        int shut = 0;
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene now = art::frameScene(n);
            if (now.intakeClosed > 0) {
                EXPECT_GT(now.boltsBroken, 0) << "the intake gate comes down before anything has failed";
            }
            if (now.intakeClosed >= 1) {
                ++shut;
                EXPECT_EQ(now.conduitFlow, 0);
                EXPECT_EQ(now.spray, 0);
                EXPECT_LT(now.pressure, art::pressure::running) << "the gauge stays up with the intake shut";
            }
        }
        EXPECT_GE(shut, 5) << "frames " << first << " … " << last << " end with the intake open";
    }
}

// The protection shuts the intake as soon as the cover has gone: in standing water while the trapped
// water throws the rotor off, not frames later while the hall floods; and while the gate comes down the
// gauge, ever more cut off from the reservoir, falls unless the reservoir still rises.
TEST(Causes, IntakeShutsOnceTheRotorIsOffTheWaterAndTheGaugeFallsWithIt)
{
    int lastPushed = 0;
    int firstClosing = 0;
    for (int n = 34; n <= 68; ++n) {
        const art::Scene now = art::frameScene(n);
        if (now.rotorOut > 0 && !art::motion::pressureArrows(now).empty())
            lastPushed = n;
        if (firstClosing == 0 && now.intakeClosed > 0)
            firstClosing = n;
    }
    ASSERT_GT(lastPushed, 0) << "nothing ever pushes the rotor up";
    ASSERT_GT(firstClosing, 0) << "the intake never closes";
    EXPECT_LE(firstClosing, lastPushed + 1) << "the intake stays open long after the rotor is off the water";
    // Partly lowered, the gate barely throttles the water lifting the rotor: the push gives out only with
    // the gate nearly down.
    EXPECT_GE(art::frameScene(lastPushed).intakeClosed, 0.75) << "the push ends with the intake still open";
    for (const auto& [first, last] : accidents)
        for (int n = first + 1; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene now = art::frameScene(n);
            const art::Scene was = art::frameScene(n - 1);
            // Only a reservoir still rising may press the gauge higher while the gate comes down.
            if (now.intakeClosed > 0 && now.intakeClosed < 1 && now.headLevel <= was.headLevel) {
                EXPECT_LE(now.pressure, was.pressure) << "the gauge rises as the intake shuts";
            }
        }
}

// The flood's rain is the visible cause of the rise: it falls exactly while the reservoir rises.
TEST(Causes, RainFallsWhileTheReservoirRises)
{
    for (const auto& [first, last] : accidents)
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene now = art::frameScene(n);
            EXPECT_EQ(!art::motion::rain(now).empty(), now.headLevel > before(n, first).headLevel);
        }
}

// The water's push is shown from the moment it first passes the green until nothing is left for it
// to push: one stretch of red arrows a run, through the failure and the rotor's rise, broken only
// where the surge of the shut outlet swings back under the cover's limit.
TEST(Causes, RedArrowsNeverBlinkOutAndBack)
{
    for (const auto& [first, last] : accidents) {
        SCOPED_TRACE(first);
        std::vector<int> shown;
        for (int n = first; n <= last; ++n)
            if (!art::motion::pressureArrows(art::frameScene(n)).empty())
                shown.push_back(n);
        ASSERT_FALSE(shown.empty());
        for (int n = shown.front(); n <= shown.back(); ++n) {
            const art::Scene now = art::frameScene(n);
            if (art::motion::pressureArrows(now).empty()) {
                EXPECT_TRUE(now.gateClosed >= 1 && now.coverOut == 0 && now.pressure < art::pressure::coverLimit)
                    << "the arrows blink out in " << n << ": " << testing::PrintToString(shown);
            }
        }
    }
}

// Once the cover is gone the gauge falls under the green, and the red arrows say so too: every arrow
// after the break is plainly smaller, shorter as well as thinner, than the largest on the seated cover
// of the same run, so a push the dial no longer reads never looks as strong as the one that broke it.
TEST(Causes, RedArrowsAfterTheBreakArePlainlySmaller)
{
    const auto area = [](const QPolygonF& arrow) {
        double twice = 0;
        for (qsizetype i = 0; i < arrow.size(); ++i) {
            const QPointF a = arrow[i];
            const QPointF b = arrow[(i + 1) % arrow.size()];
            twice += a.x() * b.y() - b.x() * a.y();
        }
        return std::abs(twice) / 2;
    };
    for (const auto& [first, last] : accidents) {
        SCOPED_TRACE(first);
        double largest = 0;
        double longest = 0;
        int after = 0;
        for (int n = first; n <= last; ++n) {
            const art::Scene s = art::frameScene(n);
            for (const QPolygonF& arrow : art::motion::pressureArrows(s)) {
                const double length = arrow.boundingRect().height();
                if (s.coverOut <= 0) {
                    largest = std::max(largest, area(arrow));
                    longest = std::max(longest, length);
                    continue;
                }
                ++after;
                EXPECT_LE(area(arrow), 0.65 * largest) << "frame " << n << ": an arrow as large as at the break";
                EXPECT_LE(length, 0.85 * longest) << "frame " << n << ": an arrow as long as at the break";
            }
        }
        EXPECT_GT(largest, 0);
        // Only the water trapped behind the shut outlet pushes after the break.
        if (art::frameScene(last).gateClosed >= 1) {
            EXPECT_GT(after, 0);
        }
    }
}

// Whatever their size, the arrows are the key's red, also over the dark water: never a darker red
// the key does not explain.
TEST(Causes, RedArrowsAreTheKeysRed)
{
    int drawn = 0;
    for (int n = 0; n < art::frameCount; ++n) {
        const std::vector<QPolygonF> arrows = art::motion::pressureArrows(art::frameScene(n));
        if (arrows.empty())
            continue;
        SCOPED_TRACE(n);
        const QImage frame = loadFrame(n);
        for (const QPolygonF& arrow : arrows) {
            // Low in the stem, the middle of its foot.
            const QPointF foot = (arrow.first() + arrow.last()) / 2 + QPointF(0, -4);
            ++drawn;
            EXPECT_TRUE(nearColour(frame.pixel(foot.toPoint()), art::palette::pressureArrow, 30))
                << "found " << QColor(frame.pixel(foot.toPoint())).name().toStdString();
        }
    }
    EXPECT_GT(drawn, 0);
}

// Steel does not float: a cover half goes up only while water drives it, the pit filling under it in
// the burst or the jets out of it; without them it falls, and each run leaves both halves at rest.
TEST(Causes, CoverHalvesRiseOnlyOnTheWaterUnderThem)
{
    int rising = 0;
    for (const auto& [first, last] : accidents) {
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene was = before(n, first);
            const art::Scene now = art::frameScene(n);
            if (now.coverOut <= 0)
                continue;
            const auto from = art::motion::coverPoses(was);
            const auto to = art::motion::coverPoses(now);
            for (std::size_t half = 0; half < from.size(); ++half) {
                if (to[half].y < from[half].y - 1e-9 && was.coverOut > 0) {
                    ++rising;
                    EXPECT_TRUE(now.spray > 0 || now.pitWater > was.pitWater)
                        << "half " << half << " rises from " << from[half].y << " to " << to[half].y
                        << " with no water driving it";
                }
            }
        }
        SCOPED_TRACE(last);
        EXPECT_EQ(art::frameScene(last).coverOut, 1) << "the halves are still moving at the run's end";
    }
    EXPECT_GT(rising, 0) << "the halves are never thrown up";
}

// The outlet gate acts on the water only once its edge is in the outflow: until then the gauge, the
// flow marks and the runner go on as in normal running.
TEST(Causes, TheOutletGateActsOnlyOnceItIsInTheFlow)
{
    const art::Scene running = art::frameScene(1);
    int above = 0;
    for (int n = 34; n <= 68; ++n) {
        const art::Scene now = art::frameScene(n);
        if (now.gateClosed <= 0
            || art::motion::gate(now).bottom() >= art::layout::channelY - art::layout::conduitWidth / 2)
            continue;
        SCOPED_TRACE(n);
        ++above;
        EXPECT_EQ(now.pressure, running.pressure);
        EXPECT_EQ(now.conduitFlow, running.conduitFlow);
        EXPECT_EQ(now.outflowFlow, running.outflowFlow);
        EXPECT_EQ(now.power, running.power);
        EXPECT_EQ(art::frameScene(n).rotorAngle - art::frameScene(n == 34 ? 1 : n - 1).rotorAngle,
            art::frameScene(2).rotorAngle - art::frameScene(1).rotorAngle)
            << "the runner slows with the gate still above the water";
    }
    EXPECT_GE(above, 2) << "the gate is never seen coming down before it reaches the water";
}

// After the break the two accidents differ for a reason in sight: with the outlet open the water runs
// away through it and the pit, the push goes with the cover and the gauge drops low;
// behind the shut outlet the water's only way is up the pit, so the gauge stays plainly higher, most of
// a bar in every frame, and the red arrows push the rotor up.
TEST(Causes, AfterTheBreakOnlyTrappedWaterPushesUp)
{
    // The gauge's readings behind the open and the shut outlet, by frames since the break.
    std::map<int, double> open;
    std::map<int, double> shutIn;
    int pushing = 0;
    for (const auto& [first, last] : accidents) {
        int broken = 0;
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const art::Scene now = art::frameScene(n);
            if (now.coverOut <= 0 || now.intakeClosed >= 1)
                continue;
            broken = broken > 0 ? broken : n;
            const bool shut = now.gateClosed >= 1;
            (shut ? shutIn : open)[n - broken] = now.pressure;
            if (!shut) {
                EXPECT_TRUE(art::motion::pressureArrows(now).empty())
                    << "red arrows where the water runs away through the open outlet";
            } else if (!art::motion::pressureArrows(now).empty()) {
                ++pushing;
                EXPECT_TRUE(art::motion::rotorPose(now).y <= art::layout::rotorHome.center().y())
                    << "red arrows under a rotor no longer over the water";
            }
        }
    }
    EXPECT_GT(pushing, 0) << "the trapped water never pushes the rotor up";
    ASSERT_FALSE(open.empty());
    for (const auto& [since, reading] : open) {
        SCOPED_TRACE(since);
        ASSERT_TRUE(shutIn.contains(since));
        EXPECT_GT(shutIn[since], reading + 0.07) << "the gauge reads barely higher behind the shut outlet";
    }
}
