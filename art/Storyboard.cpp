#include "art/Storyboard.h"

#include <algorithm>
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

Scene stopped()
{
    Scene s;
    s.conduitFull = false;
    s.flowStrength = 0;
    return s;
}

Scene normal(int n)
{
    Scene s;
    s.flowPhase = normalFlowStep * (n - 1);
    s.rotorAngle = normalRotorStep * (n - 1);
    return s;
}

// Both accident runs start right after the still frame 1, so their first frame is frame 2's step.
Scene coverEjection(int n)
{
    const auto flowStep = [](int k) { return std::lerp(normalFlowStep, tailFlowStep, ramp(k, 9, 18)); };
    const auto rotorStep = [](int k) { return normalRotorStep * (1 - ramp(k, 21, 26)); };

    Scene s = normal(2);
    s.flowPhase += travelled(9, n, flowStep);
    s.rotorAngle += travelled(9, n, rotorStep);
    s.headLevel = smooth(ramp(n, 9, 18));
    s.pressure = smooth(ramp(n, 12, 21)) * (1 - 0.7 * ramp(n, 21, 24));
    s.coverLift = tremble(n, 16, 20) * (1 - ramp(n, 21, 22));
    s.coverOut = ramp(n, 21, 26);
    s.spray = smooth(ramp(n, 21, 25));
    s.sprayPhase = travelled(21, n, [](int) { return tailSprayStep; });
    s.hallWater = 12 * smooth(ramp(n, 22, 27));
    return s;
}

Scene rotorExit(int n)
{
    // The gate shuts the outflow and the water stands, until the broken cover lets it rush up.
    const auto flow = [](int k) { return std::max(1 - ramp(k, 33, 35), 0.8 * ramp(k, 45, 48)); };
    const auto rotorStep = [](int k) { return normalRotorStep * (1 - ramp(k, 33, 35)); };

    Scene s = normal(2);
    s.gateClosed = ramp(n, 33, 35);
    s.flowStrength = flow(n);
    s.flowPhase += travelled(34, n, [&](int k) { return normalFlowStep * flow(k); });
    s.rotorAngle += travelled(34, n, rotorStep);
    s.pressure = smooth(ramp(n, 35, 44)) * (1 - 0.4 * ramp(n, 50, 56));
    s.coverLift = tremble(n, 39, 44) * (1 - ramp(n, 45, 46));
    s.coverOut = ramp(n, 45, 50);
    s.spray = smooth(ramp(n, 45, 48)) * (1 - 0.4 * ramp(n, 62, 68));
    s.sprayPhase = travelled(45, n, [](int) { return tailSprayStep; });
    s.rotorLift = 104 * smooth(ramp(n, 48, 60));
    s.rotorTilt = 6 * smooth(ramp(n, 56, 64));
    s.hallWater = 18 * smooth(ramp(n, 47, 66));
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
    s.flowStrength = 0;
    return s;
}

} // namespace art
