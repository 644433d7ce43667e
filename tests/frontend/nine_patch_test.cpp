#include "frontend/render/nine_patch.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace mg {
namespace {

// A framed picture of inner size w x h, clear but for the guides marked on its frame.
struct Framed {
    int width, height;
    std::vector<std::uint8_t> rgba;

    Framed(int w, int h)
        : width(w + 2), height(h + 2), rgba(static_cast<std::size_t>(width * height) * 4, 0) {}
    void mark(int x, int y) {
        std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        p[3] = 255;  // opaque black
    }
    std::optional<NinePatch> read() const {
        return NinePatch::read(rgba.data(), width, height, width * 4);
    }
};

TEST(NinePatch, GuidesMarkTheStretchingSpan) {
    Framed picture(10, 8);
    for (int x = 4; x <= 7; ++x) picture.mark(x, 0);  // inner columns 3..6 stretch
    for (int y = 3; y <= 4; ++y) picture.mark(0, y);  // inner rows 2..3 stretch
    const auto patch = picture.read();
    ASSERT_TRUE(patch);
    EXPECT_EQ(patch->left, 3);
    EXPECT_EQ(patch->right, 3);
    EXPECT_EQ(patch->top, 2);
    EXPECT_EQ(patch->bottom, 4);

    EXPECT_FALSE(Framed(10, 8).read()) << "a picture without guides is not a nine-patch";
}

TEST(NinePatch, CornersKeepTheirSizeAndShrinkOnlyWhenTheyDoNotFit) {
    const NinePatch patch{10, 10, 10, 10};
    const glm::vec2 picture{40, 40};

    const auto wide = nineSlices({{0, 0}, {200, 60}}, picture, patch, 2.0f);
    ASSERT_EQ(wide.size(), 9u);
    EXPECT_EQ(wide[0].rect, (UiBox{{0, 0}, {20, 20}})) << "the corner at twice its pixels";
    EXPECT_EQ(wide[0].uv, (UiBox{{0, 0}, {0.25f, 0.25f}}));
    EXPECT_EQ(wide[4].rect, (UiBox{{20, 20}, {180, 40}})) << "the middle takes the rest";
    EXPECT_EQ(wide[8].rect, (UiBox{{180, 40}, {200, 60}}));

    // 30 pixels high cannot hold two corners of 20: both become 15 and the middle row goes.
    const auto flat = nineSlices({{0, 0}, {200, 30}}, picture, patch, 2.0f);
    ASSERT_EQ(flat.size(), 6u);
    EXPECT_EQ(flat[0].rect, (UiBox{{0, 0}, {20, 15}}));
    EXPECT_EQ(flat[5].rect, (UiBox{{180, 15}, {200, 30}}));

    EXPECT_TRUE(nineSlices({{0, 0}, {0, 30}}, picture, patch, 1.0f).empty());
}

}  // namespace
}  // namespace mg
