#include "app/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace mg {
namespace {

constexpr double Paced = 1.0 / 60.0;

bool wholePaced(double seconds) {
    const double frames = seconds / Paced;
    return std::abs(frames - std::round(frames)) < 1e-9;
}

// A window that draws unevenly, at about 40 frames a second: every frame counts as one to
// three paced frames, and the game's time never strays from the wall clock's by more than
// one.
TEST(FramePacer, UnevenFramesCountAsWholePacedOnesThatFollowTheWallClock) {
    FramePacer pacer(60);
    const std::vector<double> measured = {0.0171, 0.0262, 0.0301, 0.0158, 0.0449, 0.0233, 0.0169};
    double wall = 0.0;
    double game = 0.0;
    int whole = 0;
    int frames = 0;
    for (int round = 0; round < 100; ++round) {
        for (const double m : measured) {
            const double given = pacer.next(m);
            wall += m;
            game += given;
            ++frames;
            if (wholePaced(given)) ++whole;
            ASSERT_LE(std::abs(game - wall), Paced + 1e-9);
        }
    }
    EXPECT_EQ(whole, frames);
}

TEST(FramePacer, AStallAFrameTooShortAndNoCapPassAsMeasured) {
    FramePacer capped(60);
    EXPECT_DOUBLE_EQ(capped.next(0.5), 0.5);      // more than four paced frames
    EXPECT_DOUBLE_EQ(capped.next(0.004), 0.004);  // under half of one
    FramePacer uncapped(0);
    EXPECT_DOUBLE_EQ(uncapped.next(0.0123), 0.0123);
    // A cap of 30 (the settings' choice) counts in its own frames.
    capped.setRate(30);
    EXPECT_DOUBLE_EQ(capped.next(0.034), 1.0 / 30.0);
}

}  // namespace
}  // namespace mg
