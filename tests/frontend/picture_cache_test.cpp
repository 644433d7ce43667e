#include "frontend/render/picture_cache.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frontend/render/frame_capture.hpp"
#include "offscreen_frontend.hpp"

namespace mg {
namespace {

// The cache needs a current GL context: the suite's front end holds one.
class PictureCacheTest : public test::OffscreenSuite<64, 64> {
protected:
    // A plain picture of that size under the suite's pictures folder.
    void write(const std::string& name, glm::ivec2 size) {
        const FrameCapture picture{
            size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y) * 4, 200)};
        ASSERT_TRUE(picture.savePng(folder / "pictures" / (name + ".png")));
    }
    void idle(std::uint64_t frames) {
        for (std::uint64_t i = 0; i < frames; ++i) cache.endFrame();
    }

    PictureCache cache{folder};
};

TEST_F(PictureCacheTest, APictureDrawnEveryFrameStaysLoaded) {
    write("kept", {4, 2});
    for (std::uint64_t i = 0; i < 2 * PictureCache::IdleFrames; ++i) {
        const Picture* picture = cache.get("kept");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->texture.width(), 4);
        cache.endFrame();
    }
    EXPECT_EQ(cache.loadedPictures(), 1u);
}

TEST_F(PictureCacheTest, APictureUnusedForItsIdleFramesGoesAndIsReadAgain) {
    write("backdrop", {4, 2});
    ASSERT_NE(cache.get("backdrop"), nullptr);
    // Changed on disk: a picture still held is not read again.
    write("backdrop", {8, 2});
    idle(PictureCache::IdleFrames - 1);
    EXPECT_EQ(cache.get("backdrop")->texture.width(), 4);
    // The frame that drew it, then IdleFrames without it.
    idle(PictureCache::IdleFrames + 1);
    EXPECT_EQ(cache.loadedPictures(), 0u);
    const Picture* again = cache.get("backdrop");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->texture.width(), 8);
}

TEST_F(PictureCacheTest, AMissingPictureIsLookedForOnce) {
    EXPECT_EQ(cache.get("nowhere"), nullptr);
    // Put there later, it stays unknown: the warning and the file lookup happen once.
    write("nowhere", {2, 2});
    idle(2 * PictureCache::IdleFrames);
    EXPECT_EQ(cache.get("nowhere"), nullptr);
}

}  // namespace
}  // namespace mg
