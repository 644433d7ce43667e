/*
 * Checks which spoke of the busy spinner leads at a given time and how the others dim behind it.
 */
#include "frontend/render/busy_spinner.hpp"

#include <gtest/gtest.h>

namespace mg {
namespace {

TEST(BusySpinner, TheBrightSpokeStepsRoundOnceASecond) {
    struct Case {
        double seconds;
        int spoke;
    };
    // A spoke leads for 1/12 s: 0.08 * 12 = 0.96 is still spoke 0, and 7.25 s ends on a quarter
    // turn, spoke 3.
    const Case cases[] = {{0.0, 0},   {0.08, 0}, {0.09, 1}, {0.5, 6},
                          {0.99, 11}, {1.0, 0},  {7.25, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(BusySpinner::leadingSpoke(c.seconds), c.spoke);
    }
}

TEST(BusySpinner, SpokesFadeBehindTheLeadAndNeverVanish) {
    EXPECT_FLOAT_EQ(BusySpinner::spokeOpacity(5, 5), 1.0f);
    EXPECT_GT(BusySpinner::spokeOpacity(4, 5), BusySpinner::spokeOpacity(3, 5));
    // The spoke just ahead of the lead is the one furthest behind it.
    EXPECT_FLOAT_EQ(BusySpinner::spokeOpacity(6, 5), 0.25f);
    // The distance wraps: behind spoke 0, spoke 11 is one step back and spoke 1 is eleven.
    EXPECT_GT(BusySpinner::spokeOpacity(11, 0), BusySpinner::spokeOpacity(1, 0));
}

}  // namespace
}  // namespace mg
