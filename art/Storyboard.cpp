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

// The runner's speed, as a share of normal, in the frames after the last one in which water drove
// it. Both accidents run it down alike; the first two shares add up to one step, so Show all,
// which goes from 8 straight to 35, moves it by two steps like any two frames of the loop.
constexpr std::array runDown { 0.6, 0.4, 0.25, 0.12, 0.05 };

double runnerSpeed(int n, int lastDriven)
{
    const int after = n - lastDriven;
    if (after <= 0)
        return 1;
    return after <= static_cast<int>(runDown.size()) ? runDown[static_cast<std::size_t>(after - 1)] : 0;
}

double ramp(int n, int from, int to)
{
    return std::clamp(static_cast<double>(n - from) / (to - from), 0.0, 1.0);
}

double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Distance covered from frame `first` to frame n when frame k adds step(k).
template <class Step> double travelled(int first, int n, Step step)
{
    double sum = 0;
    for (int k = first + 1; k <= n; ++k)
        sum += step(k);
    return sum;
}

// From the frame before the jets start, the water they throw stands ever deeper on the hall floor, up
// to the door's sill five frames later, where it runs out as fast as it comes.
double flood(int n, int jetsStart)
{
    return layout::floodSill * smooth(ramp(n, jetsStart - 1, jetsStart + 4));
}

// A red arrow shows the reservoir rising, as strong as the rise from the frame before.
double rise(double (*level)(int), int n)
{
    return std::clamp(6 * (level(n) - level(n - 1)), 0.0, 1.0);
}

Scene stopped()
{
    Scene s;
    s.intakeOpen = false;
    s.conduitFull = false;
    s.conduitFlow = 0;
    s.outflowFlow = 0;
    s.power = 0;
    s.gateClosed = 1;
    return s;
}

Scene normal(int n)
{
    Scene s;
    s.pressure = pressure::normal;
    s.conduitPhase = normalFlowStep * (n - 1);
    s.outflowPhase = s.conduitPhase;
    s.rotorAngle = normalRotorStep * (n - 1);
    return s;
}

// Both accident runs go on from the still frame 1 that comes before them.
Scene coverEjection(int n)
{
    // The reservoir rises over 9 … 16 and holds; the pressure at the turbine follows it to just over
    // the cover's limit, and under that steady load the cover's bolts snap one a frame, 17 … 20. In
    // 21 the cover goes; from then on the water leaves through the pit, not the runner, and the
    // pressure falls with the water running freely out.
    constexpr double highPressure = 0.57;
    constexpr double freePressure = 0.43;
    const auto level = [](int k) { return smooth(ramp(k, 8, 16)); };
    const auto speed = [](int k) { return runnerSpeed(k, 20); };
    const auto flowStep = [](int k) { return std::lerp(normalFlowStep, tailFlowStep, ramp(k, 9, 18)); };

    Scene s = normal(1);
    s.conduitPhase += travelled(8, n, flowStep);
    s.outflowFlow = speed(n);
    s.outflowPhase += travelled(8, n, [&](int k) { return flowStep(k) * speed(k); });
    s.rotorAngle += travelled(8, n, [&](int k) { return normalRotorStep * speed(k); });
    s.power = speed(n);
    s.headLevel = level(n);
    s.levelRise = rise(level, n);
    s.pressure = std::lerp(std::lerp(pressure::normal, highPressure, level(n)), freePressure, ramp(n, 20, 23));
    s.boltsBroken = std::clamp(n - 16, 0, motion::boltCount);
    s.coverLift = n < 21 ? s.boltsBroken : 0;
    s.coverOut = ramp(n, 20, 27);
    s.pitWater = ramp(n, 20, 22);
    s.spray = smooth(ramp(n, 22, 26));
    s.sprayPhase = travelled(22, n, [](int) { return tailSprayStep; });
    s.hallWater = flood(n, 23);
    return s;
}

Scene rotorExit(int n)
{
    // The outlet gate comes down on the running water over 34 … 37. Stopping it throws the pressure far
    // up, over what lifts the rotor; the bolts snap in the surge, 37 … 39, and in 40 the cover goes.
    // The water rushes up into the pit and carries the rotor up with it; as the pressure falls below
    // what holds the rotor up, it tips over, off the water, and comes down on the hall floor.
    constexpr std::array surge { 0.52, 0.6, 0.76, 0.95, 0.94, 0.93, 0.91, 0.89, 0.87, 0.85, 0.82, 0.7, 0.56, 0.47,
        0.42 };
    constexpr double freePressure = 0.4;
    const auto speed = [](int k) { return runnerSpeed(k, 33); };
    const auto gate = [](int k) { return smooth(ramp(k, 33, 37)); };
    const auto throughRunner = [&](int k) { return std::min(speed(k), 1 - gate(k)); };
    const auto conduitFlow = [&](int k) { return std::max(throughRunner(k), ramp(k, 39, 41)); };

    Scene s = normal(1);
    s.gateClosed = gate(n);
    s.conduitFlow = conduitFlow(n);
    s.conduitPhase += travelled(33, n, [&](int k) { return normalFlowStep * conduitFlow(k); });
    s.outflowFlow = throughRunner(n);
    s.outflowPhase += travelled(33, n, [&](int k) { return normalFlowStep * throughRunner(k); });
    s.rotorAngle += travelled(33, n, [&](int k) { return normalRotorStep * speed(k); });
    s.power = speed(n);
    const auto after = static_cast<std::size_t>(n - 34);
    s.pressure = after < surge.size() ? surge[after] : freePressure;
    s.boltsBroken = std::clamp(2 * (n - 36) - 1, 0, motion::boltCount);
    s.coverOut = ramp(n, 39, 46);
    s.pitWater = ramp(n, 39, 41);
    s.rotorOut = ramp(n, 40, 49);
    s.spray = smooth(ramp(n, 41, 45));
    s.sprayPhase = travelled(41, n, [](int) { return tailSprayStep; });
    s.hallWater = flood(n, 42);
    return s;
}

} // namespace

Scene frameScene(int n)
{
    if (n < 0 || n >= frameCount)
        throw std::out_of_range(
            "There is no frame " + std::to_string(n) + "; frames run from 0 to " + std::to_string(frameCount - 1));
    if (n == 0)
        return stopped();
    if (n <= 8)
        return normal(n);
    if (n <= 33)
        return coverEjection(n);
    return rotorExit(n);
}

Scene startScene()
{
    // Both gates shut on a full conduit: the water can go nowhere, so it stands, ready to run.
    Scene s = stopped();
    s.conduitFull = true;
    s.pressure = 0.3;
    return s;
}

} // namespace art
