#include "frontend/frame_time_counter.hpp"

#include <gtest/gtest.h>

namespace mg {
namespace {

TEST(FrameTimeCounter, ShowsTheMeanOfEachQuarterSecond) {
    FrameTimeCounter counter;
    for (int i = 0; i < 12; ++i) counter.frameDone(0.02);
    EXPECT_EQ(counter.label(), "");
    counter.frameDone(0.02);
    EXPECT_EQ(counter.label(), "20.0 ms  50 fps");

    // One long stall among short frames moves the mean, and the label holds until the next
    // quarter second is complete.
    counter.frameDone(0.1);
    for (int i = 0; i < 7; ++i) counter.frameDone(0.02);
    EXPECT_EQ(counter.label(), "20.0 ms  50 fps");
    counter.frameDone(0.02);
    EXPECT_EQ(counter.label(), "28.9 ms  35 fps");
}

}  // namespace
}  // namespace mg
