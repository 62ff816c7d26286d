// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Tags.h"

#include "art/Layout.h"
#include "art/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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

// The middle of the rotor's highest side, however it has turned.
QPointF rotorTop(const Scene& s)
{
    QPolygonF corners = motion::rotorOutline(s);
    corners.removeLast();
    std::sort(corners.begin(), corners.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    return (corners[0] + corners[1]) / 2;
}

QString gateState(double closed)
{
    return closed <= 0 ? "открыт" : closed >= 1 ? "закрыт" : "закрывается";
}

// Seated, by the right half's outer bolt; once come to rest, by the left half's top against the wall.
// In flight the halves pass through the water rising beside the rotor, where no leader could reach
// them without crossing it.
std::optional<Tag> coverTag(const Scene& s)
{
    const auto [left, right] = motion::coverPoses(s);
    if (s.coverOut == 0)
        return Tag { "Крышка", "cover", { right.x + 20, right.y }, { 384, 318 } };
    if (s.coverOut < 1)
        return std::nullopt;
    const double a = left.angle * std::numbers::pi / 180;
    const QPointF top(left.x + 20 * std::cos(a), left.y + 20 * std::sin(a));
    return Tag { "Крышка", "cover", top, { 150, 160 } };
}

} // namespace

std::vector<Tag> tags(const Scene& s)
{
    // Cards stand on ground or sky that nothing crosses; only the rotor's rides along above it.
    const QRectF intake = motion::intakeGate(s);
    const QPointF top = rotorTop(s);
    std::vector<Tag> all {
        { "Верхний бьеф", "reservoir", { 22, 150 }, { 52, 196 } },
        { "Входной затвор\n" + gateState(s.intakeOpen ? 0 : 1), "intake gate", { intake.right() - 2, intake.top() + 9 },
            { 152, 24 } },
        { "Водовод", "conduit", conduitPath().pointAtPercent(0.55), { 90, 262 } },
        { "Манометр", "gauge", gaugeCentre - QPointF(gaugeRadius, 0), { 136, 96 } },
        { "Ротор", "rotor", top, top + QPointF(0, -24) },
        { "Турбина", "turbine", turbineRim(), { 222, 362 } },
        // The gate covers this height whether raised or lowered.
        { "Выходной\nзатвор\n" + gateState(s.gateClosed), "outlet gate", { gateX + gateWidth - 2, 198 }, { 540, 122 } },
        { "Нижний бьеф", "tail water", { 550, 322 }, { 550, 348 } },
    };
    if (const std::optional<Tag> cover = coverTag(s))
        all.push_back(*cover);
    return all;
}

QFont tagFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

QFont keyFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    return font;
}

QRectF tagCard(const Tag& tag)
{
    QRectF box = QFontMetricsF(tagFont()).boundingRect(QRectF(), Qt::AlignCenter, tag.text).adjusted(-5, -2, 5, 2);
    box.moveCenter(tag.centre);
    return box;
}

} // namespace art
