#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/safe_area.hpp"
#include "platform/ui/ui_layout.hpp"

namespace mg {
namespace {

void expectBox(const UiBox& actual, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(actual.min.x, min.x, 0.01f);
    EXPECT_NEAR(actual.min.y, min.y, 0.01f);
    EXPECT_NEAR(actual.max.x, max.x, 0.01f);
    EXPECT_NEAR(actual.max.y, max.y, 0.01f);
}

// A corner badge, a bottom bar that stretches with the width, and a square centred in the
// bar: laid out on the reference screen, a wider phone and a smaller one.
TEST(UiLayout, AnchorsPinAndStretchAcrossScreenSizes) {
    Engine engine;
    SceneObject& root = engine.createObject("Canvas");
    root.add<Canvas>();

    auto& badge = root.createChild("badge").add<RectTransform>();
    // Anchors and pivot share the top right corner, so the offset is the gap to it. At width 1920
    // the right edge is 1920 - 20 = 1900 and the left is 1900 - 200 = 1700.
    badge.anchorMin = badge.anchorMax = badge.pivot = glm::vec2(1.0f);
    badge.anchoredPosition = {-20, -20};
    badge.sizeDelta = {200, 100};

    SceneObject& barObject = root.createChild("bar");
    auto& bar = barObject.add<RectTransform>();
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    bar.pivot = {0.5f, 0};
    bar.anchoredPosition = {0, 50};
    // On a stretched axis the size is added to the anchored width: 1920 - 100 = 1820, centred,
    // gives x 50 to 1870. The height is not stretched, so 200 is used as it is, from y 50 to 250.
    bar.sizeDelta = {-100, 200};

    auto& square = barObject.createChild("square").add<RectTransform>();
    // Anchors and pivot keep their defaults, which centre the square. The bar's middle is (960,
    // 150), so the square starts at (910, 100).
    square.sizeDelta = {100, 100};

    struct Case {
        glm::vec2 screen;
        float canvasWidth;
        glm::vec2 badgeMin, badgeMax, barMax, squareMin;
    };
    // The 1280 x 720 screen has the same shape as the reference, so its expected boxes match the
    // first row; only the screen pixels differ, by a factor of 2/3.
    const Case cases[] = {
        {{1920, 1080}, 1920, {1700, 960}, {1900, 1060}, {1870, 250}, {910, 100}},
        {{2400, 1080}, 2400, {2180, 960}, {2380, 1060}, {2350, 250}, {1150, 100}},
        {{1280, 720}, 1920, {1700, 960}, {1900, 1060}, {1870, 250}, {910, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.x);
        expectBox(UiLayout::canvasBox(c.screen), {0, 0}, {c.canvasWidth, 1080});

        const auto placedBadge = UiLayout::place(badge.object(), c.screen);
        ASSERT_TRUE(placedBadge);
        expectBox(placedBadge->reference, c.badgeMin, c.badgeMax);
        // Screen pixels have y down: the badge hangs 20 reference pixels below the top edge.
        const float s = c.screen.y / 1080.0f;
        // Flipping y swaps the vertical edges: the box's top at 1060 becomes the smaller screen
        // value, (1080 - 1060) * s, and its bottom at 960 the larger, 120 * s.
        expectBox(placedBadge->screen, {c.badgeMin.x * s, 20 * s}, {c.badgeMax.x * s, 120 * s});

        expectBox(UiLayout::place(barObject, c.screen)->reference, {50, 50}, c.barMax);
        expectBox(UiLayout::place(square.object(), c.screen)->reference, c.squareMin,
                  c.squareMin + glm::vec2(100));
    }
}

TEST(UiLayout, ObjectsOutsideACanvasHaveNoPlaceAndPlainChildrenFillTheirParent) {
    Engine engine;
    SceneObject& loose = engine.createObject("loose");
    loose.add<RectTransform>();
    // The result is empty when no canvas is found above the object, so callers must test it before
    // use.
    EXPECT_FALSE(UiLayout::place(loose, {1920, 1080}));

    SceneObject& root = engine.createObject("Canvas");
    auto& canvas = root.add<Canvas>();
    auto& panel = root.createChild("panel").add<RectTransform>();
    panel.pinTo({0, 0}, {300, 300}, {200, 200});
    SceneObject& group = panel.object().createChild("group");  // no rectangle of its own

    // The calls below pass no screen size and rely on the one stored here.
    canvas.setScreenSize({2400, 1080});
    expectBox(UiLayout::place(group)->reference, {200, 200}, {400, 400});
    expectBox(UiLayout::place(root)->reference, {0, 0}, {2400, 1080});
}

TEST(UiLayout, ScreenAndReferencePointsRoundTrip) {
    const glm::vec2 screen{1280, 720};
    const glm::vec2 pixel{640, 0};  // top centre
    const glm::vec2 reference = UiLayout::screenToReference(pixel, screen);
    EXPECT_FLOAT_EQ(reference.x, 960);
    // Pixel row 0 is the top of the screen, which is the highest reference y. Across, 640 / (720 /
    // 1080) = 960.
    EXPECT_FLOAT_EQ(reference.y, 1080);
    const glm::vec2 back = UiLayout::referenceToScreen(reference, screen);
    EXPECT_FLOAT_EQ(back.x, pixel.x);
    EXPECT_FLOAT_EQ(back.y, pixel.y);
}

// Under a SafeArea, a corner badge moves in by the larger margin of its axis (a notch of 100
// pixels on the right moves a left-hand badge too, and a rounded corner of 68 pixels keeps
// it 20 pixels down), a centred square stays centred, and a backdrop or an edge bar still
// reaches the screen's edges; without margins nothing moves.
TEST(UiLayout, ASafeAreaKeepsPlacedChildrenClearAndLetsStretchedOnesReachTheEdges) {
    Engine engine;
    SceneObject& root = engine.createObject("Canvas");
    auto& canvas = root.add<Canvas>();
    root.add<SafeArea>();
    const auto child = [&root](const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                               glm::vec2 position, glm::vec2 size) -> SceneObject& {
        SceneObject& o = root.createChild(name);
        auto& rect = o.add<RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.pivot = anchorMin == anchorMax ? anchorMin : glm::vec2(0.5f);
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return o;
    };
    SceneObject& badge = child("badge", {0, 1}, {0, 1}, {10, -10}, {200, 100});
    SceneObject& centred = child("centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    SceneObject& backdrop = child("backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    SceneObject& bar = child("bar", {0, 1}, {1, 1}, {0, -50}, {0, 100});

    expectBox(UiLayout::place(badge, {1920, 1080})->reference, {10, 970}, {210, 1070});
    canvas.setSafeMargins(SafeArea::margins({.right = 100.0f, .cornerRadius = 68.0f}));
    const glm::vec2 screen{1920, 1080};
    expectBox(UiLayout::place(badge, screen)->reference, {110, 950.08f}, {310, 1050.08f});
    expectBox(UiLayout::place(centred, screen)->reference, {910, 490}, {1010, 590});
    expectBox(UiLayout::place(backdrop, screen)->reference, {0, 0}, {1920, 1080});
    expectBox(UiLayout::place(bar, screen)->reference, {0, 980}, {1920, 1080});
}

}  // namespace
}  // namespace mg
