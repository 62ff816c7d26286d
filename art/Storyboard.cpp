// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Storyboard.h"

#include "art/Layout.h"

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

// The cover jumps in its seat, harder as the pressure grows.
double tremble(int n, int from, int to)
{
    return 3 * ramp(n, from, to) * (n % 2 == 1 ? 1.0 : 0.3);
}

// From the frame the jets start, the water they throw stands ever deeper on the hall floor, up to the
// door's sill five frames later, where it runs out as fast as it comes.
double flood(int n, int jetsStart)
{
    return layout::floodSill * smooth(ramp(n, jetsStart - 1, jetsStart + 4));
}

Scene stopped()
{
    Scene s;
    s.intakeOpen = false;
    s.conduitFull = false;
    s.conduitFlow = 0;
    s.outflowFlow = 0;
    s.gateClosed = 1;
    return s;
}

Scene normal(int n)
{
    Scene s;
    s.conduitPhase = normalFlowStep * (n - 1);
    s.outflowPhase = s.conduitPhase;
    s.rotorAngle = normalRotorStep * (n - 1);
    return s;
}

// Both accident runs go on from the still frame 1 that comes before them.
Scene coverEjection(int n)
{
    // The cover starts to fly in 22; from then on the water leaves through the pit, not the runner.
    const auto speed = [](int k) { return runnerSpeed(k, 21); };
    const auto flowStep = [](int k) { return std::lerp(normalFlowStep, tailFlowStep, ramp(k, 9, 18)); };

    Scene s = normal(1);
    s.conduitPhase += travelled(8, n, flowStep);
    s.outflowFlow = speed(n);
    s.outflowPhase += travelled(8, n, [&](int k) { return flowStep(k) * speed(k); });
    s.rotorAngle += travelled(8, n, [&](int k) { return normalRotorStep * speed(k); });
    // The reservoir rises, and the pressure in the conduit follows it.
    s.headLevel = smooth(ramp(n, 9, 17));
    s.pressure = smooth(ramp(n, 11, 20)) * (1 - 0.7 * ramp(n, 21, 24));
    s.coverLift = tremble(n, 16, 20);
    s.coverOut = ramp(n, 21, 26);
    s.spray = smooth(ramp(n, 21, 25));
    s.sprayPhase = travelled(21, n, [](int) { return tailSprayStep; });
    s.hallWater = flood(n, 22);
    return s;
}

Scene rotorExit(int n)
{
    // Gate 2 comes down over five frames and stays there. The water stops, the runner runs down,
    // and the pressure of the held water builds until the cover goes in 46 and the water rushes up.
    const auto speed = [](int k) { return runnerSpeed(k, 33); };
    const auto rush = [](int k) { return ramp(k, 45, 47); };
    const auto conduitFlow = [&](int k) { return std::max(speed(k), rush(k)); };

    Scene s = normal(1);
    s.gateClosed = smooth(ramp(n, 33, 38));
    s.conduitFlow = conduitFlow(n);
    s.conduitPhase += travelled(33, n, [&](int k) { return normalFlowStep * conduitFlow(k); });
    s.outflowFlow = speed(n);
    s.outflowPhase += travelled(33, n, [&](int k) { return normalFlowStep * speed(k); });
    s.rotorAngle += travelled(33, n, [&](int k) { return normalRotorStep * speed(k); });
    s.pressure = smooth(ramp(n, 35, 44)) * (1 - 0.4 * ramp(n, 46, 52));
    s.coverLift = tremble(n, 40, 44);
    s.coverOut = ramp(n, 45, 50);
    s.spray = smooth(ramp(n, 45, 49)) * (1 - 0.3 * ramp(n, 62, 68));
    s.sprayPhase = travelled(45, n, [](int) { return tailSprayStep; });
    s.rotorLift = 120 * smooth(ramp(n, 48, 60));
    s.rotorTilt = 6 * smooth(ramp(n, 56, 64));
    s.hallWater = flood(n, 46);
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
    Scene s;
    s.intakeOpen = false;
    s.conduitFlow = 0;
    s.outflowFlow = 0;
    return s;
}

} // namespace art
