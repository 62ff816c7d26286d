#include "art/Storyboard.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

TEST(Storyboard, CoversFramesZeroTo68AndNamesAnyOtherNumber)
{
    EXPECT_NO_THROW(art::frameScene(0));
    EXPECT_NO_THROW(art::frameScene(art::frameCount - 1));
    for (const int n : { -1, art::frameCount, 255 }) {
        SCOPED_TRACE(n);
        try {
            art::frameScene(n);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(n)), std::string::npos) << e.what();
        }
    }
}
