#include "../playback/CaseName.h"
#include "Pictures.h"

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Loop {
    std::string name;
    int first;
    int last;
};

void PrintTo(const Loop& row, std::ostream* out)
{
    *out << row.name;
}

class Loops : public testing::TestWithParam<Loop> { };

} // namespace

// Going round from the last frame to the first must look like any other step of the loop: no jump,
// no standstill. Antialiasing makes even steps differ by about one percent, hence the small margin.
TEST_P(Loops, WrapAroundLikeAnyOtherStep)
{
    const Loop loop = GetParam();
    std::vector<QImage> frames;
    for (int n = loop.first; n <= loop.last; ++n)
        frames.push_back(loadFrame(n));

    std::vector<double> steps;
    for (std::size_t i = 0; i + 1 < frames.size(); ++i)
        steps.push_back(meanDifference(frames[i], frames[i + 1]));
    const auto [least, most] = std::minmax_element(steps.begin(), steps.end());
    const double margin = 0.02 * std::accumulate(steps.begin(), steps.end(), 0.0) / static_cast<double>(steps.size());
    const double wrap = meanDifference(frames.back(), frames.front());

    EXPECT_GT(*least, 0) << "two neighbouring frames are the same picture";
    EXPECT_GE(wrap, *least - margin);
    EXPECT_LE(wrap, *most + margin);
}

INSTANTIATE_TEST_SUITE_P(Frames, Loops,
    testing::Values(Loop { "Normal_8_to_1", 1, 8 }, Loop { "CoverEjectionTail_33_to_27", 27, 33 }), CaseName {});
