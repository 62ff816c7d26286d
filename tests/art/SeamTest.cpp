// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "support/CaseName.h"

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Where the picture goes from one frame to another that is not its neighbour: a loop winding back,
// or a run starting after the still frame 1 or after the normal loop. `span` is how many steps the
// seam stands for: two where Show all leaves frame 34 out. `around` are runs of frames shown next to
// the seam, whose steps it must look like.
struct Seam {
    std::string name;
    int from;
    int to;
    int span;
    std::vector<std::pair<int, int>> around;
};

void PrintTo(const Seam& row, std::ostream* out)
{
    *out << row.name;
}

class Seams : public testing::TestWithParam<Seam> { };

} // namespace

// A seam must look like the steps around it: no standstill, no jump. Antialiasing makes even steps
// differ by about one percent, hence the small margin.
TEST_P(Seams, LookLikeTheStepsAroundThem)
{
    const Seam seam = GetParam();
    std::vector<double> steps;
    for (const auto& [first, last] : seam.around) {
        QImage previous = loadFrame(first);
        for (int n = first + 1; n <= last; ++n) {
            QImage next = loadFrame(n);
            steps.push_back(meanDifference(previous, next));
            previous = std::move(next);
        }
    }
    const auto [least, most] = std::minmax_element(steps.begin(), steps.end());
    const double margin = 0.02 * std::accumulate(steps.begin(), steps.end(), 0.0) / static_cast<double>(steps.size());
    const double step = meanDifference(loadFrame(seam.from), loadFrame(seam.to));

    EXPECT_GT(*least, 0) << "two neighbouring frames are the same picture";
    EXPECT_GE(step, *least - margin) << "a standstill: the steps around it are " << testing::PrintToString(steps);
    EXPECT_LE(step, seam.span * *most + margin) << "a jump: the steps around it are " << testing::PrintToString(steps);
}

INSTANTIATE_TEST_SUITE_P(Frames, Seams,
    testing::Values(Seam { "Normal_8_to_1", 8, 1, 1, { { 1, 8 } } },
        Seam { "CoverEjectionTail_33_to_27", 33, 27, 1, { { 27, 33 } } },
        Seam { "CoverEjectionStart_1_to_9", 1, 9, 1, { { 1, 8 }, { 9, 12 } } },
        Seam { "RotorExitStart_1_to_34", 1, 34, 1, { { 1, 8 }, { 34, 37 } } },
        Seam { "ShowAllGoesOn_8_to_35", 8, 35, 2, { { 1, 8 }, { 35, 38 } } }),
    CaseName {});
