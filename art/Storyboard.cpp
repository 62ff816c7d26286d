// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Storyboard.h"

#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Pressure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace art {

namespace {

// One step of the normal loop moves the water marks by a quarter mark and the rotor by a quarter
// pole pitch (8 poles), so the eight frames make two whole periods and 8 → 1 is just one more step.
constexpr double normalFlowStep = 0.25;
constexpr double normalRotorStep = 360.0 / 8 / 4;
// The cover-ejection tail repeats every 7 frames: whole periods in 7 steps.
constexpr double tailFlowStep = 2.0 / 7;
constexpr double tailSprayStep = 1.0 / 7;
// How far the flood and the spillway's water raise the lower water, pixels: plainly, and a fair share
// of its depth, yet well under the hall's floor.
constexpr double floodedTail = 16;

// Unloaded by the trip while the whole flow still drives it, the runner races: it turns this much faster
// than in service, yet under half a pole pitch a frame, so it still reads as turning forwards.
constexpr double racing = 1.6;
// Once the water driving it falls away the heavy runner and rotor coast down at one even rate in both
// runs, a sixth of their service speed a frame: from service they turn on for six frames, from racing
// for ten, and never stop dead.
constexpr double coastLoss = 1.0 / 6;

double ramp(int n, int from, int to)
{
    return std::clamp(static_cast<double>(n - from) / (to - from), 0.0, 1.0);
}

double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// The runner's speed in frame n, as a share of normal, from frame `first` on, where the water through it
// in frame k would drive it at drive(k): it follows the flow up at once and down no faster than it
// coasts.
template <class Drive> double spin(int first, int n, Drive drive)
{
    double speed = 1;
    for (int k = first + 1; k <= n; ++k)
        speed = std::max({ drive(k), speed - coastLoss, 0.0 });
    return speed;
}

// Distance covered from frame `first` to frame n when frame k adds step(k).
template <class Step> double travelled(int first, int n, Step step)
{
    double sum = 0;
    for (int k = first + 1; k <= n; ++k)
        sum += step(k);
    return sum;
}

// The intake gate's emergency close, in both accidents, starts in the frame after the cover goes and
// takes seven frames at an even pace, slow enough to be seen on its way and not to stop the running
// water with a surge of its own. Until then the intake stays open, so up to the failure the gauge reads
// what the reservoir and the outlet gate make of it, nothing of the intake's.
constexpr int emergencySteps = 7;

// A gate coming down throttles the flow all the way: what still passes falls evenly with how far it is
// down, so every step of it is seen to tell.
double passing(double intakeClosed)
{
    return 1 - intakeClosed;
}

// What the gauge reads of still water whose surface stands at `surface`, on the start picture's scale:
// the reservoir's normal level over the tap reads the standing mark, and water below the tap reads none.
double columnOver(double surface)
{
    const double full = layout::gaugeTap.y() - layout::normalLevel;
    return pressure::standing * std::max(0.0, layout::gaugeTap.y() - surface) / full;
}

// Cut off from the reservoir, the conduit sinks at an even pace from the frame the gate comes down, in
// `drainSteps` frames, to the water it comes to rest in.
constexpr int drainSteps = 4;

// Every frame the gauge stands over the cover's limit strains its bolts by as much as it is over, and
// they snap one by one as the strain adds up: the same rule in both runs, so a higher reading, or one
// held over the limit longer, snaps more of them.
constexpr double strainPerBolt = 0.028;

template <class Reading> int boltsBroken(int n, int first, Reading reading)
{
    double strain = 0;
    for (int k = first; k <= n; ++k)
        strain += std::max(0.0, reading(k) - pressure::coverLimit);
    return std::min(static_cast<int>(strain / strainPerBolt), motion::boltCount);
}

// The frame the first bolt snaps, which trips the unit's protection.
template <class Reading> int firstSnap(int first, Reading reading)
{
    int k = first;
    while (k < frameCount && boltsBroken(k, first, reading) == 0)
        ++k;
    return k;
}

// With every bolt gone the cover bursts the next time the gauge passes the limit, and it goes in the
// frame after (see strainCover).
template <class Reading> int coverGoes(int first, Reading reading)
{
    int k = first;
    while (k < frameCount && boltsBroken(k, first, reading) < motion::boltCount)
        ++k;
    do
        ++k;
    while (k < frameCount && reading(k) <= pressure::coverLimit);
    return k + 1;
}

// Held by any bolt the cover stays put; with none left the water presses it plainly up off its seat,
// the water under it in sight. Then it bursts at its middle the next time the gauge passes the limit,
// the frame before it goes, so it is seen to give way rather than to vanish from its seat.
constexpr double unboltedLift = 10;

// Bursting, the halves' inner ends lift by this many pixels: less than the rotor's underside lets them go on
// up to once they break loose, so their tilt runs on the same way.
constexpr double burstCrack = 6;

void strainCover(Scene& s, int n, int failure)
{
    s.coverLift = n < failure && s.boltsBroken == motion::boltCount ? unboltedLift : 0;
    s.coverCrack = n == failure - 1 ? burstCrack : 0;
    s.coverOut = ramp(n, failure - 1, failure + 6);
}

// Once the cover is open the water rushes out up the pit, and what follows is seen step by step, alike
// in both runs: the pit fills from the turbine a third a frame, and only once it is brim full do the
// jets and the hall's flood come. The shut door holds the flood, which rises well up it, until in frame
// `burst` the door gives way; the water pours out and the flood sinks back to the sill.
double pitFilling(int n, int failure)
{
    return ramp(n, failure - 1, failure + 2);
}

// The jets need the brim-full pit to throw water out of.
double jetting(int n, int failure)
{
    return smooth(ramp(n, failure + 1, failure + 3));
}

// How far over the sill the flood stands up the shut door before it gives: a good part of the door's
// height, so the load that bursts it is plain.
constexpr double heldByDoor = 16;

double hallFlooding(int n, int failure, int burst)
{
    // It rises at the even pace the brim-full pit pours in.
    if (n < burst)
        return (layout::floodSill + heldByDoor) * ramp(n, failure + 1, burst - 1);
    // The frame it bursts, half of what stood over the sill is already out.
    return layout::floodSill + (n == burst ? heldByDoor / 2 : 0);
}

// Once the cover has gone the water runs off freely, and water on the move loses head: from what it read
// in the frame before, the gauge falls towards what the water's ways out leave it, `free`, losing most of
// the difference in each frame alike in both runs, so the burst is seen to relieve it at once. From there
// it eases down in even steps, as the intake gate throttles the flow and the water cut off behind it
// sinks, to what the water left standing over its tap reads once it has come to rest, `rest`, in frame
// `still`. The conduit is full until the gate is shut and then sinks no faster than the gauge eases, so
// it never reads more than the water over its tap.
constexpr double keptEachFrame = 0.15;

double released(int n, int failure, double before, double free, double rest, int still)
{
    const double settled = std::lerp(free, rest, ramp(n, failure, still));
    return settled + (before - settled) * std::pow(keptEachFrame, n - failure + 1);
}

// A red arrow shows the reservoir rising, as strong as the rise from the frame before.
double rise(double (*level)(int), int n)
{
    return std::clamp(6 * (level(n) - level(n - 1)), 0.0, 1.0);
}

Scene stopped()
{
    Scene s;
    s.intakeClosed = 1;
    s.conduitFull = false;
    s.conduitFlow = 0;
    s.outflowFlow = 0;
    s.power = 0;
    s.rotorSpeed = 0;
    s.gateClosed = 1;
    return s;
}

Scene normal(int n)
{
    Scene s;
    s.pressure = pressure::running;
    s.conduitPhase = normalFlowStep * (n - 1);
    s.outflowPhase = s.conduitPhase;
    s.tailPhase = s.conduitPhase;
    s.rotorAngle = normalRotorStep * (n - 1);
    return s;
}

// After the cover has gone the protection lowers the intake gate: the jets die away with the water
// the conduit brings, and once the gate is down the conduit, open through the pit, sinks to the water
// it comes to rest in, `rest`, what stood above running off; while it is even partly open the reservoir
// keeps the conduit full.
void shutIntake(Scene& s, int n, int from, int to, double rest)
{
    s.intakeClosed = ramp(n, from, to);
    // Its water starts to run off in the frame the gate comes down, and it reaches the water it rests
    // in after even steps: as a share of its way down to the lower water, which it sinks to only where
    // nothing holds it higher.
    const double full = motion::conduitSurface(Scene {});
    const double sunk = n >= to ? ramp(n, to - 1, to - 1 + drainSteps) : 0;
    s.conduitDrain = sunk < 1 ? sunk * (rest - full) / (motion::tailLevel(s) - full) : 1;
    // The jets need the reservoir's head: they die away with the flow.
    s.spray *= passing(s.intakeClosed);
    // Once the water has sunk below its tap the gauge reads nothing at all, the burst's last ebb with it.
    if (columnOver(motion::conduitSurface(s)) <= 0)
        s.pressure = 0;
}

// A flood standing at the open door's sill pours out over it, standing the higher over the sill the more
// runs in: the jets, or once they have died the conduit draining into the hall, less and less.
void pourOut(Scene& s)
{
    if (!s.doorOpen || s.hallWater < layout::floodSill)
        return;
    const double draining = s.conduitDrain > 0 ? 0.25 * (1 - s.conduitDrain) : 0;
    s.hallWater += layout::pourHead * std::max(s.spray, draining);
}

// Both accident runs go on from the still frame 1 that comes before them.
Scene coverEjection(int n)
{
    // A flood runs into the reservoir from 9, the first frame after the still, and it rises all the while
    // to just under the dam's crest in 15, the rain heaviest while it rises fastest; the pressure at the
    // turbine follows it up, past the cover's limit in 13, and the strain snaps two bolts in 14 and the
    // other two in 15. The first to snap trip the unit's protection, which cuts it off the grid; the gauge
    // rises with the flood alone, the cover bursts in 16 and goes in 17. The protection's emergency close of the intake
    // starts in 18; the burst up the pit throws the halves up against the rotor's underside, where they jam, the jets
    // follow, dying away as the gate comes down, and the pit's water spills into the hall, rising up the
    // shut door until it bursts in 22. The gate is down in 24. The outlet gate stays open, so the water
    // runs away through the runner and the outflow into the lower water, and the flood drains back the
    // same way, 24 … 27: the hall first, then the pit, the halves sinking with its water onto its floor, and
    // the conduit with them.
    // The gauge reads the column of water over its tap: running, it reads the normal column less what the
    // flow loses, and the flood adds its rise of the reservoir on the standing scale.
    const auto reading = [](double headLevel) {
        const double rise = headLevel * (layout::normalLevel - layout::highLevel);
        return pressure::running + columnOver(layout::normalLevel - rise) - pressure::standing;
    };
    // The open outlet lets the water out through the runner as well as up the pit: with two ways out it
    // keeps a bar less head than behind the shut outlet, no less than the flood standing over the tap.
    constexpr double freePressure = 0.34;
    constexpr int risen = 15;
    const auto level = [](int k) { return smooth(ramp(k, 8, risen)); };
    const auto seated = [&](int k) { return reading(level(k)); };
    const int tripped = firstSnap(9, seated);
    const int failure = coverGoes(9, seated);
    const int intakeTo = failure + emergencySteps;
    const int burst = failure + 5;
    const int pitDry = intakeTo + drainSteps - 1;
    const auto intake = [&](int k) { return ramp(k, failure, intakeTo); };
    // Cut off the grid by the trip, the runner races with the whole flow driving it; once the cover has
    // gone the intake coming down takes its drive away faster than it coasts, so it coasts down from its
    // racing speed, at rest as the pit runs dry.
    const auto drive = [&](int k) {
        const double unloaded = std::lerp(1.0, racing, ramp(k, tripped - 1, tripped + 2));
        return unloaded * passing(intake(k));
    };
    const auto speed = [&](int k) { return spin(8, k, drive); };
    const auto flowStep = [](int k) { return std::lerp(normalFlowStep, tailFlowStep, ramp(k, 9, 18)); };
    const auto conduitFlow = [&](int k) { return passing(intake(k)); };
    // Through the open outlet the water runs away fast, through the runner and the outflow, as long
    // as there is water in the pit to run.
    const auto outflow = [&](int k) { return k < pitDry ? 1.0 : 0.0; };

    Scene s = normal(1);
    s.conduitFlow = conduitFlow(n);
    s.conduitPhase += travelled(8, n, [&](int k) { return flowStep(k) * conduitFlow(k); });
    s.outflowFlow = outflow(n);
    s.outflowPhase += travelled(8, n, [&](int k) { return flowStep(k) * outflow(k); });
    s.tailPhase += travelled(8, n, flowStep);
    s.rotorSpeed = speed(n);
    s.rotorAngle += travelled(8, n, [&](int k) { return normalRotorStep * speed(k); });
    s.headLevel = level(n);
    s.levelRise = rise(level, n);
    // Whatever stands over the normal level pours down the spillway, and with the flood itself it
    // raises the lower water.
    s.spillwayFlow = s.headLevel;
    s.spillwayPhase = travelled(8, n, [](int) { return tailFlowStep; });
    // It runs the whole way down and along in three frames from the first pour over the crest.
    s.spillwayReach = ramp(n, 8, 11);
    s.tailRise = floodedTail * s.headLevel;
    // The rain is as heavy as the rise it feeds: light as it sets in and as it dies away.
    s.inflow = level(n) > level(n - 1) ? std::clamp(8 * (level(n) - level(n - 1)), 0.1, 1.0) : 0;
    s.boltsBroken = boltsBroken(n, 9, seated);
    strainCover(s, n, failure);
    // The pressure follows the head, in the amber the frame before it passes the limit and plainly over
    // it when the first bolts go. Once the cover goes the water is free to leave through the pit, and it
    // falls under running water's mark.
    // It ends cut off from the reservoir with the conduit drained down to the lower water, under its tap.
    s.pressure = s.coverOut > 0 ? released(n, failure, seated(failure - 1), freePressure, 0, intakeTo + drainSteps - 1)
                                : reading(level(n));
    // The protection cuts the unit off the grid as the first bolt snaps.
    s.power = s.boltsBroken > 0 ? 0 : 1;
    // The pit fills first, under the halves it pushes up off their seat; only once it is full, with the
    // halves jammed against the rotor's underside, does the water spill over into the hall.
    s.pitWater = pitFilling(n, failure) * (1 - ramp(n, pitDry - 2, pitDry));
    s.spray = jetting(n, failure);
    s.sprayPhase = travelled(failure, n, [](int) { return tailSprayStep; });
    s.hallWater = hallFlooding(n, failure, burst) * (1 - ramp(n, intakeTo, intakeTo + 2));
    s.doorOpen = n >= burst;
    shutIntake(s, n, failure, intakeTo, motion::tailLevel(s));
    pourOut(s);
    return s;
}

Scene rotorExit(int n)
{
    // The outlet gate comes down over 34 … 38; only from 37, once its edge is in the outflow, does it
    // throttle the running water, and the pressure rises first at the gate, the gauge by the turbine
    // barely stirring. Stopping the water throws the pressure up in a sharp surge, far over the
    // cover's limit in 38, and it swings about the standing head, dying down. The power goes out with
    // the flow and the runner coasts to a stop. The strain snaps two bolts at each of the surge's first
    // two peaks, 38 and 42, the cover straining up in its seat; the third, 45, bursts it, and in 46 it goes. Behind the
    // shut gate all the water has one way out, up the pit: the surge spent, the water running up it carries the rotor
    // up, 47 … 52, clear of the pit's mouth; off the water it tips over and tumbles out onto the hall floor beside
    // the pit, 53 … 60. The protection's emergency close of the intake starts in 47, as in high water the frame
    // after the cover goes, at the same pace: it throttles the flow in even steps, yet while it is even partly open the
    // reservoir's head still drives the water lifting the rotor, which gives out only with the gate nearly down in 52,
    // and the gate is down in 53. The jets and the pressure die away with it, evenly. The flood rises up the shut door,
    // which bursts in 51, and stays at the sill, as the shut outlet keeps it from draining. The stopped column rebounds
    // between the gate and the reservoir: a sharp spike, then swings about the standing head, each smaller, the troughs
    // as far under it as the peaks over it. Each swing takes about two frames up and two down, so the needle reads as
    // swinging, not flickering. Every peak is plainly over the cover's limit, by about as much as the flood at its
    // height: the first two cost it two bolts each, and the cover, held by none, strains up in its seat until the
    // third, 45, bursts it; in 46 it goes, relieving the pressure at once, as in high water.
    constexpr std::array surge { pressure::running, pressure::running, pressure::running, 0.64, 0.78, 0.5, 0.24, 0.46,
        0.76, 0.48, 0.3, 0.74 };
    // Behind the shut outlet the water is trapped. Once the cover has gone the surge is spent through the
    // open pit and the water runs up it: on the move it loses head, and the gauge reads under running
    // water's mark, yet a bar higher than in high water, as the shut outlet leaves all of it no way out
    // but up the pit, under the rotor.
    constexpr double freePressure = 0.44;
    const auto seated = [&](int k) {
        const auto after = static_cast<std::size_t>(k - 34);
        return after < surge.size() ? surge[after] : pressure::standing;
    };
    const int failure = coverGoes(34, seated);
    // The water under the rotor carries it six keys of its way, clear of the pit, to 52, while the gate
    // comes down.
    const int intakeTo = failure + emergencySteps;
    constexpr int shut = 38;
    const auto gate = [](int k) { return smooth(ramp(k, 33, shut)); };
    const auto blocked = [&](int k) {
        Scene at;
        at.gateClosed = gate(k);
        return motion::outflowBlocked(at);
    };
    const auto intake = [&](int k) { return ramp(k, failure, intakeTo); };
    const auto throughRunner = [&](int k) { return 1 - blocked(k); };
    // The runner slows with the flow the gate lets through and coasts to rest once it is shut.
    const auto speed = [&](int k) { return spin(33, k, throughRunner); };
    const auto conduitFlow
        = [&](int k) { return std::max(throughRunner(k), ramp(k, failure - 1, failure + 1)) * passing(intake(k)); };

    Scene s = normal(1);
    s.gateClosed = gate(n);
    s.conduitFlow = conduitFlow(n);
    s.conduitPhase += travelled(33, n, [&](int k) { return normalFlowStep * conduitFlow(k); });
    s.outflowFlow = throughRunner(n);
    s.outflowPhase += travelled(33, n, [&](int k) { return normalFlowStep * throughRunner(k); });
    s.tailPhase += travelled(33, n, [](int) { return normalFlowStep; });
    s.rotorSpeed = speed(n);
    s.rotorAngle += travelled(33, n, [&](int k) { return normalRotorStep * speed(k); });
    // The generator sends only as much power as the water flowing through the runner gives it.
    s.power = throughRunner(n);
    s.boltsBroken = boltsBroken(n, 34, seated);
    strainCover(s, n, failure);
    // The conduit ends standing in the flood held at the door's sill, which its tap is under.
    const double flood = layout::floorY - layout::floodSill;
    s.pressure = s.coverOut > 0
        ? released(n, failure, seated(failure - 1), freePressure, columnOver(flood), intakeTo + drainSteps - 1)
        : seated(n);
    s.pitWater = pitFilling(n, failure);
    // The rotor rides up while the water trapped under it pushes, which the red arrows show: for as long
    // as the intake lets the reservoir's head in, and no further than its way's riding keys. It falls from
    // the frame the push ends.
    const int pushEnds = std::min(intakeTo, failure + motion::ridingKeys + 1);
    s.rotorOut = motion::rotorWay(n - failure, pushEnds - failure);
    s.spray = jetting(n, failure);
    s.sprayPhase = travelled(failure, n, [](int) { return tailSprayStep; });
    const int burst = failure + 5;
    s.hallWater = hallFlooding(n, failure, burst);
    s.doorOpen = n >= burst;
    shutIntake(s, n, failure, intakeTo, flood);
    pourOut(s);
    return s;
}

} // namespace

Scene frameScene(int n)
{
    if (n < 0 || n >= frameCount)
        throw std::out_of_range(
            "There is no frame " + std::to_string(n) + "; frames run from 0 to " + std::to_string(frameCount - 1));
    if (n == app::frames::Stopped)
        return stopped();
    if (n <= app::frames::NormalLast)
        return normal(n);
    if (n <= app::frames::HighWaterLast)
        return coverEjection(n);
    return rotorExit(n);
}

Scene startScene()
{
    // The intake open, so the reservoir's head stands in the conduit, and the outlet shut, so the water
    // can go nowhere: it stands, ready to run the moment the outlet opens.
    Scene s = stopped();
    s.intakeClosed = 0;
    s.conduitFull = true;
    s.ready = true;
    // Standing water loses nothing to flow: the gauge reads a little more than in running.
    s.pressure = pressure::standing;
    return s;
}

} // namespace art
