#include "../playback/CaseName.h"
#include "Pictures.h"
#include "art/Layout.h"
#include "art/Motion.h"
#include "art/Palette.h"
#include "art/Storyboard.h"

#include <cstdlib>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

bool isRotorColour(QRgb pixel)
{
    const auto near = [pixel](const QColor& c) {
        return std::abs(qRed(pixel) - c.red()) + std::abs(qGreen(pixel) - c.green()) + std::abs(qBlue(pixel) - c.blue())
            < 30;
    };
    return near(art::palette::rotorBody) || near(art::palette::rotorPole);
}

// Share of rotor-coloured pixels on a grid over the middle half of `area`, clear of outlines and tilt.
double rotorShare(const QImage& image, const QRectF& area)
{
    const QRectF middle = area.adjusted(area.width() / 4, area.height() / 4, -area.width() / 4, -area.height() / 4);
    int hits = 0;
    int samples = 0;
    for (double y = middle.top(); y <= middle.bottom(); y += 3)
        for (double x = middle.left(); x <= middle.right(); x += 3) {
            ++samples;
            hits += isRotorColour(image.pixel(static_cast<int>(x), static_cast<int>(y)));
        }
    return static_cast<double>(hits) / samples;
}

struct RotorCase {
    std::string name;
    int frame;
    bool inPit;
};

void PrintTo(const RotorCase& row, std::ostream* out)
{
    *out << row.name;
}

class Rotor : public testing::TestWithParam<RotorCase> { };

} // namespace

// The rotor is drawn where the renderer says it is, and that is in its pit or out of it.
TEST_P(Rotor, IsWhereTheStoryPutsIt)
{
    const RotorCase c = GetParam();
    const QImage frame = loadFrame(c.frame);
    const QRectF rotor = art::motion::rotorRect(art::frameScene(c.frame));
    const QRectF home = art::motion::rotorRect(art::frameScene(1));

    EXPECT_GT(rotorShare(frame, rotor), 0.9);
    if (c.inPit) {
        EXPECT_TRUE(art::layout::pit.contains(rotor));
    } else {
        EXPECT_LT(rotor.bottom(), art::layout::pit.top()) << "the rotor is still partly in its pit";
        EXPECT_LT(rotorShare(frame, home), 0.1) << "the rotor is still drawn in its pit";
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, Rotor,
    testing::Values(RotorCase { "StoppedUnit_0", 0, true }, RotorCase { "NormalStill_1", 1, true },
        RotorCase { "CoverGone_33", 33, true }, RotorCase { "StandingWaterBefore_35", 35, true },
        RotorCase { "PushedOut_68", 68, false }),
    CaseName {});
