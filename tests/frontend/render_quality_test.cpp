/*
 * Checks how a quality name becomes a preset and how the governor moves the render scale between
 * 0.5 and 1.0 in steps of 0.125. The governor is fed made-up work times through frameDone, so no
 * clock or drawing is involved and the results repeat exactly. It decides by windows of
 * WindowFrames frames, which is why the tests count in whole windows.
 */
#include "frontend/render_quality.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace mg {
namespace {

// About 16.7 ms a frame: below, 25 ms is over budget, 12 ms is within it but without room to
// spare, and 4 ms leaves room.
constexpr double Budget = 1.0 / 60.0;

// Frames of the same work, a whole number of the governor's windows.
void run(RenderScaleGovernor& governor, double workSeconds, int windows) {
    for (int i = 0; i < windows * RenderScaleGovernor::WindowFrames; ++i)
        governor.frameDone(workSeconds);
}

TEST(QualityPreset, EachNameSetsItsScaleAndCapAndNoOtherNameIsOne) {
    struct Case {
        const char* name;
        float scale;
        bool adaptive;
        int maxFps;
        WorldDetail detail;
    };
    constexpr WorldDetail Bare{.blobShadows = false, .castShadows = false, .richExplosions = false};
    for (const Case& c : {Case{"auto", 1.0f, true, 60, {}}, Case{"low", 0.5f, false, 30, Bare},
                          Case{"medium", 0.75f, false, 60, {.castShadows = false}},
                          Case{"high", 1.0f, false, 60, {}}}) {
        const auto preset = qualityPreset(c.name);
        ASSERT_TRUE(preset) << c.name;
        EXPECT_EQ(preset->renderScale, c.scale) << c.name;
        EXPECT_EQ(preset->adaptive, c.adaptive) << c.name;
        EXPECT_EQ(preset->maxFps, c.maxFps) << c.name;
        EXPECT_EQ(preset->detail, c.detail) << c.name;
    }
    // Names match exactly: a capital letter or a trailing space is enough to be refused.
    for (const char* name : {"", "Auto", "ultra", "low "})
        EXPECT_FALSE(qualityPreset(name)) << name;
}

TEST(RenderScaleGovernor, SlowFramesLowerTheScaleStepByStepDownToHalfAndNoFurther) {
    RenderScaleGovernor governor(Budget);
    std::vector<float> seen;
    for (int window = 0; window < 6; ++window) {
        run(governor, 0.025, 1);
        seen.push_back(governor.scale());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.875f, 0.75f, 0.625f, 0.5f, 0.5f, 0.5f}));
}

TEST(RenderScaleGovernor, RoomToSpareRaisesItBackOnlyAfterSeveralGoodWindowsInARow) {
    RenderScaleGovernor governor(Budget, 0.5f);
    run(governor, 0.004, RenderScaleGovernor::GoodWindowsToRise - 1);
    EXPECT_EQ(governor.scale(), 0.5f);
    run(governor, 0.004, 1);
    EXPECT_EQ(governor.scale(), 0.625f);
    // Three more steps lead from 0.625 to 1.0; the windows left over show that the scale stops
    // there.
    run(governor, 0.004, 20);
    EXPECT_EQ(governor.scale(), 1.0f) << "never above full resolution";

    // A window in between (neither over budget nor with room) starts the count again.
    RenderScaleGovernor interrupted(Budget, 0.5f);
    run(interrupted, 0.004, RenderScaleGovernor::GoodWindowsToRise - 1);
    run(interrupted, 0.012, 1);
    run(interrupted, 0.004, RenderScaleGovernor::GoodWindowsToRise - 1);
    EXPECT_EQ(interrupted.scale(), 0.5f);
}

TEST(RenderScaleGovernor, EachFallAfterARiseDoublesTheWaitBeforeTheNextRise) {
    RenderScaleGovernor governor(Budget);
    run(governor, 0.025, 1);  // down to 0.875: the next rise waits 6 good windows
    // Feeding five windows and then one pins the wait from both sides: no rise after the fifth, a
    // rise after the sixth. The second round does the same with 11 and 1.
    run(governor, 0.004, 5);
    EXPECT_EQ(governor.scale(), 0.875f);
    run(governor, 0.004, 1);
    EXPECT_EQ(governor.scale(), 1.0f);
    run(governor, 0.025, 1);  // down again: now 12
    run(governor, 0.004, 11);
    EXPECT_EQ(governor.scale(), 0.875f);
    run(governor, 0.004, 1);
    EXPECT_EQ(governor.scale(), 1.0f);
}

TEST(RenderScaleGovernor, StartsAtNoMorePixelsThanA720pFrame) {
    EXPECT_EQ(RenderScaleGovernor::startFor(1280.0 * 720.0), 1.0f);
    // The scale applies to each side, so pixels go with its square: 921,600 / 2,073,600 is 0.444,
    // its root 0.667, and the step below that 0.625. For 2400 x 1080 the root is 0.596, giving
    // 0.5; for 3840 x 2160 it is 0.333, and the lower limit of 0.5 holds.
    EXPECT_EQ(RenderScaleGovernor::startFor(1920.0 * 1080.0), 0.625f);
    EXPECT_EQ(RenderScaleGovernor::startFor(2400.0 * 1080.0), 0.5f);
    EXPECT_EQ(RenderScaleGovernor::startFor(3840.0 * 2160.0), 0.5f);
}

TEST(RenderScaleGovernor, AFewSlowFramesInAWindowMoveNothing) {
    RenderScaleGovernor governor(Budget);
    for (int window = 0; window < 4; ++window)
        for (int i = 0; i < RenderScaleGovernor::WindowFrames; ++i)
            governor.frameDone(i < 2 ? 0.200 : 0.010);  // a scene load, a hitch
    EXPECT_EQ(governor.scale(), 1.0f);
}

}  // namespace
}  // namespace mg
