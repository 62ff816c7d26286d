// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Tags.h"

#include "art/Layout.h"
#include "art/Motion.h"

#include <cmath>
#include <numbers>

#include <QFontMetricsF>

namespace art {

using namespace layout;

namespace {

// On the turbine's rim low on its left, clear of the pressure arrows above the runner.
QPointF turbineRim()
{
    const double a = 27 * std::numbers::pi / 180;
    return turbineCentre + QPointF(-turbineRx * std::cos(a), turbineRy * std::sin(a));
}

} // namespace

std::vector<Tag> tags(const Scene& s)
{
    // Cards stand on ground or sky that nothing crosses; only the rotor's rides along above it.
    const QRectF intake = motion::intakeGate(s);
    const QPointF crown = motion::rotorCrown(s);
    std::vector<Tag> all {
        { "Gate 1", "Gate 1", { intake.right() - 2, intake.top() + 9 }, { 118, 20 } },
        { "Turbine", "turbine", turbineRim(), { 222, 362 } },
        // Above the flood while the rotor is home, and under the arch once it is lifted.
        { "Rotor", "rotor", crown, crown + QPointF(0, -44 + s.rotorLift / 6) },
        // The gate covers this height whether raised or lowered.
        { "Gate 2", "Gate 2", { gateX + gateWidth - 2, 262 }, { 470, 262 } },
    };
    if (s.coverOut == 0) {
        const motion::Pose right = motion::coverPoses(s)[1];
        all.push_back({ "Cover", "cover", { right.x + 20, right.y }, { 392, 316 } });
    }
    return all;
}

QFont tagFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

QRectF tagCard(const Tag& tag)
{
    QRectF box = QFontMetricsF(tagFont()).boundingRect(tag.text).adjusted(-5, -2, 5, 2);
    box.moveCenter(tag.centre);
    return box;
}

} // namespace art
