#include "frontend/frame_cache.hpp"

#include <gtest/gtest.h>

#include <string>

namespace mg {
namespace {

TEST(FrameCache, DropsWhatFramesStopUsing) {
    FrameCache<std::string, int> cache(10, 3);
    cache.insert("kept", 1);
    cache.insert("dropped", 2);
    // Both are used in the frame they went in; "dropped" then sits out three more frames.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(cache.size(), 2u) << frame;
        ASSERT_NE(cache.find("kept"), nullptr);
        cache.endFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.find("dropped"), nullptr);
    ASSERT_NE(cache.find("kept"), nullptr);
    EXPECT_EQ(*cache.find("kept"), 1);
}

TEST(FrameCache, OverCapacityTheLongestUnusedGoFirstButNeverThisFrames) {
    FrameCache<int, int> cache(2, 100);
    cache.insert(1, 1);
    cache.endFrame();
    cache.insert(2, 2);
    cache.endFrame();
    cache.insert(3, 3);
    cache.endFrame();
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.find(1), nullptr);
    EXPECT_NE(cache.find(2), nullptr);

    // Everything used in one frame stays, even beyond capacity.
    for (int key = 10; key < 15; ++key) cache.insert(key, key);
    cache.endFrame();
    for (int key = 10; key < 15; ++key) EXPECT_NE(cache.find(key), nullptr) << key;
}

}  // namespace
}  // namespace mg
