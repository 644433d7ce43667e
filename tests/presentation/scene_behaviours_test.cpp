/*
 * Runs small scene behaviours inside a real engine, frame by frame, and checks what they do to
 * transforms, materials, active flags and culling. A test builds its objects, adds the behaviour,
 * feeds it a scroll position, touches, elapsed time or a tagged object, and looks at the result
 * after engine.frame(). The number of frames is part of most expectations, since several
 * behaviours react one frame late or measure time by frames. Touch input also needs its per-frame
 * state closed after each engine frame, which the SwipeModel fixture does.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "frontend/world/world_view.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/mesh_renderer.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/widget_factory.hpp"
#include "presentation/bg_scroll.hpp"
#include "presentation/camera_culling.hpp"
#include "presentation/destroy_after_time.hpp"
#include "presentation/mini_camera.hpp"
#include "presentation/rotate_swipe.hpp"
#include "presentation/scene_names.hpp"

namespace mg {
namespace {

constexpr double Frame = 1.0 / 60.0;

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped.
// The dot is the cosine of half the angle between the turns, so 1e-5 allows a difference of about
// half a degree. Both arguments must have unit length.
void expectSameTurn(const glm::quat& a, const glm::quat& b) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
}

// The axis must have unit length, as angleAxis does not normalise it.
glm::quat degreesAbout(float degrees, glm::vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

TEST(BGScroll, FollowsTheViewBetweenItsEndsAndStaysPutAtEither) {
    Input input;
    Engine engine;
    engine.services().input = &input;
    SceneObject& canvas = widgets::canvas(engine, "Canvas");
    SceneObject& view = widgets::rect(canvas, "View", Place::fill());
    auto& scroll = view.add<ScrollView>();
    scroll.vertical = false;
    SceneObject& content = widgets::rect(
        view, "Content", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {6000, 1080}, {0.5f, 0.5f}});
    scroll.content = content.get<RectTransform>();
    // Set up before it is first active, as a scene builds it.
    SceneObject& background = engine.createObject("Background");
    // Kept inactive until scrollSpeed and _scroll are set, so the behaviour does not wake up
    // without its scroll view.
    background.setActive(false);
    auto& renderer = background.add<MeshRenderer>();
    auto& bg = background.add<BGScroll>();
    bg.scrollSpeed = 0.8f;
    bg._scroll = &scroll;
    SceneObject& other = engine.createObject("SameMaterial");
    // Both renderers now use one material, so the offset written for the background must show on
    // this object too.
    other.add<MeshRenderer>().sharedMaterial = renderer.sharedMaterial;
    background.setActive(true);
    engine.frame(Frame);
    EXPECT_EQ(bg.meshRenderer, &renderer);

    struct Step {
        float to;
        float offset;  // expected afterwards
    };
    // The offset is position times scrollSpeed, 0.75 * 0.8 = 0.6, except at the two ends, where
    // the last value stays: 1.0 keeps 0.6 instead of giving 0.8, and 0.0 keeps 0.2.
    const Step steps[] = {{0.75f, 0.6f}, {1.0f, 0.6f}, {0.25f, 0.2f}, {0.0f, 0.2f}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.to);
        scroll.setNormalizedPosition({step.to, 0});
        engine.frame(Frame);
        EXPECT_NEAR(renderer.sharedMaterial->textureOffset.x, step.offset, 1e-5f);
        EXPECT_EQ(renderer.sharedMaterial->textureOffset.y, 0.0f);
        EXPECT_EQ(other.get<MeshRenderer>()->sharedMaterial->textureOffset,
                  renderer.sharedMaterial->textureOffset);
    }
}

// A model on a 1920 x 1080 screen whose touch area runs from x 295 to 1575 and, from the
// top, y 324 to 864.
class SwipeModel : public testing::Test {
protected:
    // The model gets its scale of 2 before RotateSwipe is added, so that is the size the behaviour
    // remembers as defaultScale. The frame at the end lets it start, and counts as one frame of
    // automatic turning.
    void SetUp() override {
        engine.services().input = &input;
        SceneObject& model = engine.createObject("Model");
        model.transform.localScale = glm::vec3(2.0f);
        element = &engine.createObject("Caption");
        swipe = &model.add<RotateSwipe>();
        swipe->y_Axis = true;
        swipe->UIElements = {element};
        frame();
    }
    // Touches are fed in before this call. endFrame() then closes the frame's input, so a finger
    // that is not moved again counts as resting in the next one.
    void frame() {
        engine.frame(Frame);
        input.endFrame();
    }
    const Transform& model() const { return swipe->object().transform; }

    Input input;
    Engine engine;
    RotateSwipe* swipe = nullptr;
    SceneObject* element = nullptr;
};

// xMax and yMax are lengths, not far edges: 295.4 + 1280 = 1575.4 across. Heights are measured
// from the bottom, 216 to 216 + 540 = 756, which is 324 to 864 from the top.
TEST_F(SwipeModel, TheTouchAreaComesFromTheScreenSize) {
    EXPECT_FLOAT_EQ(swipe->xMin, 1920 / 6.5f);
    EXPECT_FLOAT_EQ(swipe->xMax, 1280.0f);
    EXPECT_FLOAT_EQ(swipe->yMin, 216.0f);
    EXPECT_FLOAT_EQ(swipe->yMax, 540.0f);
    EXPECT_EQ(swipe->defaultScale, glm::vec3(2.0f));
}

TEST_F(SwipeModel, OnlyManualRotationIgnoresEveryTouch) {
    input.touchDown(0, {900, 540});
    frame();
    // The finger ends at x 900 + 590 = 1490, still inside the area, so it is the mode and not the
    // position that makes the touch count for nothing. The 61 frames are one from SetUp, one for
    // the landing and these 59.
    for (int i = 0; i < 59; ++i) {
        input.touchMove(0, {900.0f + 10.0f * static_cast<float>(i + 1), 540});
        frame();
    }
    // 61 frames of 5 degrees a second, and no swipe.
    expectSameTurn(model().rotation, degreesAbout(5.0f * 61 / 60, {0, 1, 0}));
    EXPECT_EQ(model().localScale, glm::vec3(2.0f));
    EXPECT_EQ(element->transform.localScale, glm::vec3(1.0f));
}

TEST_F(SwipeModel, AFingerMovingInTheAreaTurnsAndEnlargesTheModelOnceUntilItLifts) {
    swipe->onlyManualRotation = false;
    const glm::quat start = model().rotation;
    input.touchDown(0, {900, 540});
    frame();  // a finger that has just landed is not moving: nothing changes
    expectSameTurn(model().rotation, start);
    input.touchMove(0, {920, 540});
    frame();
    // 20 pixels to the right turn the model by -10 degrees, half a degree a pixel. The turn is
    // multiplied on the left, so it is about the fixed y axis and not the model's own.
    expectSameTurn(model().rotation, degreesAbout(-10.0f, {0, 1, 0}) * start);
    EXPECT_EQ(model().localScale, glm::vec3(3.0f));
    EXPECT_EQ(element->transform.localScale, glm::vec3(0.0f));
    input.touchMove(0, {940, 540});
    frame();
    EXPECT_EQ(model().localScale, glm::vec3(3.0f)) << "enlarged once per swipe";
    expectSameTurn(model().rotation, degreesAbout(-20.0f, {0, 1, 0}) * start);

    const glm::quat held = model().rotation;
    frame();  // resting
    expectSameTurn(model().rotation, held);
    EXPECT_EQ(model().localScale, glm::vec3(3.0f));
    // x 100 lies left of the edge at 295. The move is 840 pixels long, so a turn that ignored the
    // area would be plain to see.
    input.touchMove(0, {100, 540});  // out of the area
    frame();
    expectSameTurn(model().rotation, held);

    input.touchUp(0, {100, 540});
    frame();
    frame();
    EXPECT_EQ(model().localScale, glm::vec3(2.0f));
    EXPECT_EQ(element->transform.localScale, glm::vec3(1.0f));
    expectSameTurn(model().rotation, held * degreesAbout(5.0f / 60.0f, {0, 1, 0}));
}

TEST(DestroyAfterTime, HidesInRealTimeDuringAPauseAndCountsAfreshWhenShownAgain) {
    Engine engine;
    SceneObject& alert = engine.createObject("Alert");
    alert.add<DestroyAfterTime>();
    // With game time stopped, only a countdown in real time can still run out.
    engine.clock().setTimeScale(0.0);
    for (int i = 0; i < 17; ++i) engine.frame(Frame);  // 0.283 s
    EXPECT_TRUE(alert.activeSelf());
    // The limit lies between 17 frames (0.283 s) and 19 (0.317 s). Two frames are run before
    // looking, so rounding near 0.3 s cannot decide the result.
    engine.frame(Frame);
    engine.frame(Frame);
    EXPECT_FALSE(alert.activeSelf());

    alert.setActive(true);
    for (int i = 0; i < 12; ++i) engine.frame(Frame);  // 0.2 s
    // 0.2 s before and 0.2 s after this would pass the limit if the countdown carried on. It
    // starts again from zero, and the 8 further frames bring the new one to 20 frames, 0.333 s.
    alert.setActive(false);                            // hidden by other code
    alert.setActive(true);
    for (int i = 0; i < 12; ++i) engine.frame(Frame);
    EXPECT_TRUE(alert.activeSelf()) << "the earlier countdown is gone";
    for (int i = 0; i < 8; ++i) engine.frame(Frame);
    EXPECT_FALSE(alert.activeSelf());
}

TEST(MiniCamera, StaysWithoutAPlayerAndFollowsOneFromTheNextFrame) {
    Engine engine;
    SceneObject& rig = engine.createObject("MiniMap");
    rig.transform.position = {1, 2, 3};
    auto& mini = rig.add<MiniCamera>();
    for (int i = 0; i < 5; ++i) engine.frame(Frame);
    EXPECT_EQ(rig.transform.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(mini.Player, nullptr);

    SceneObject& player = engine.createObject("Someone");
    player.transform.position = {10, 0, -4};
    // The player is found by this tag; the object's name plays no part.
    player.tag = std::string(tags::player);
    engine.frame(Frame);
    EXPECT_EQ(mini.Player, &player);
    EXPECT_EQ(rig.transform.position, glm::vec3(1, 2, 3)) << "it first moves on the next frame";
    engine.frame(Frame);
    EXPECT_EQ(rig.transform.position, glm::vec3(10, 0, -4));

    // Player must become null and not keep pointing at the destroyed object, while the rig stays
    // at the last place it followed to.
    engine.destroy(player);
    engine.frame(Frame);
    engine.frame(Frame);
    EXPECT_EQ(mini.Player, nullptr);
    EXPECT_EQ(rig.transform.position, glm::vec3(10, 0, -4));
}

TEST(CameraCulling, LayersTwentyThreeTwentyFourAndZeroHaveTheirOwnStraightLineReach) {
    Engine engine;
    SceneObject& eye = engine.createObject("Camera");
    auto& camera = eye.add<Camera>();
    camera.farClip = 500.0f;
    auto& culling = eye.add<CameraCulling>();
    culling.defaultCam = 200;
    culling.NearCam = 40;
    culling.FarCam = 300;
    // The behaviour passes its distances to the camera as it runs, so a frame is needed before the
    // camera is asked what it draws.
    engine.frame(Frame);
    EXPECT_TRUE(camera.layerCullSpherical);

    // Looking along -z; a thing ahead and well to the side, whose depth along the view is
    // less than its straight-line distance.
    const WorldView view = WorldView::look(eye.worldMatrix(), 90.0f, 16.0f / 9.0f, 0.1f, 500.0f);
    struct Case {
        int layer;
        float ahead, aside;
        bool drawn;
    };
    // The false rows have a depth within reach and a straight distance beyond it: on layer 23, 30
    // ahead is under 40 but 42 straight is not. Layer 5 has no reach of its own, and 460 ahead
    // with 524 straight is hidden too, so the far limit of 500 is also measured straight.
    const Case cases[] = {
        {23, 30, 20, true},   {23, 30, 30, false},    // 36 and 42 straight
        {24, 200, 150, true}, {24, 250, 200, false},  // 250 and 320
        {0, 150, 100, true},  {0, 180, 100, false},   // 180 and 206
        {5, 400, 250, true},  {5, 460, 250, false},   // only the far plane: 472 and 524
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer << " " << c.ahead << " " << c.aside);
        EXPECT_EQ(view.draws(camera, c.layer, {c.aside, 0, -c.ahead}, 0.0f), c.drawn);
    }
}

}  // namespace
}  // namespace mg
