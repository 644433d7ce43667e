#include <gtest/gtest.h>

#include <cmath>

#include "frontend/frontend.hpp"
#include "frontend/render/frame_capture.hpp"
#include "offscreen_frontend.hpp"
#include "platform/engine/animated_model.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/render_shape.hpp"
#include "scene_fixture.hpp"

namespace mg {
namespace {

constexpr glm::ivec2 Screen{640, 360};

// Pixels of the frame in a column whose red channel leads by 60 or more.
int redPixels(const FrameCapture& frame, int column, int fromRow, int toRow) {
    int count = 0;
    for (int y = fromRow; y < toRow; ++y) {
        const glm::u8vec4 p = frame.pixel(column, y);
        if (int(p.r) - std::max(int(p.g), int(p.b)) >= 60) ++count;
    }
    return count;
}

// A soldier in red standing 4 m before the camera, the camera at his chest's height.
class ModelRender : public test::OffscreenSuite<Screen.x, Screen.y, true> {
protected:
    void SetUp() override {
        OffscreenSuite::SetUp();
        if (!ready()) return;
        SceneObject& eye = scene.engine.createObject("mainCamera");
        eye.transform.position = {0.0f, 1.0f, 4.0f};
        eye.add<Camera>().fieldOfView = 50.0f;
        SceneObject& soldier = scene.engine.createObject("Soldier");
        look = &soldier.add<AnimatedModel>();
        look->model = "soldier";
        look->side = Color{0.9f, 0.05f, 0.05f, 1.0f};
        look->parts = {"body", "helmet", "rifle"};
        shape = &soldier.add<RenderShape>();
    }
    FrameCapture drawn() { return OffscreenSuite::drawn(scene.engine); }

    test::SceneFixture scene{Screen};
    AnimatedModel* look = nullptr;
    RenderShape* shape = nullptr;
};

TEST_F(ModelRender, ASoldierStandsInHisSideColourAndLiesOnceDead) {
    if (!ready()) return;
    look->play("idle", 0.0);
    const FrameCapture standing = drawn();
    // Down the middle of the screen: the uniform from the shoulders to the boots.
    const int centre = Screen.x / 2;
    EXPECT_GT(redPixels(standing, centre, 0, Screen.y / 3), 10) << "the chest";
    EXPECT_GT(redPixels(standing, centre + 12, Screen.y / 2, Screen.y), 20) << "the legs";

    look->play("death1", -10.0, false, 0.0);
    const FrameCapture lying = drawn();
    EXPECT_EQ(redPixels(lying, centre, 0, Screen.y / 3), 0) << "nothing stands any more";
    EXPECT_GT(redPixels(lying, centre, Screen.y / 2, Screen.y), 3) << "he lies on the ground";
}

TEST_F(ModelRender, AHitFlashesTheModelAndAHiddenLookDrawsNothing) {
    if (!ready()) return;
    look->play("idle", 0.0);
    shape->flash(Color{1.0f, 1.0f, 1.0f, 1.0f}, 1.0f, scene.engine.clock().gameTime());
    const FrameCapture flashed = drawn();
    const glm::u8vec4 chest = flashed.pixel(Screen.x / 2, Screen.y / 4);
    EXPECT_GT(int(chest.g), 150) << test::showPixel(chest);
    look->visible = false;
    EXPECT_EQ(redPixels(drawn(), Screen.x / 2, 0, Screen.y), 0);
}

// A prop's still model is stretched over the box it stands for, in the colour it is given:
// a red drum 2 m high standing on the ground 4 m ahead fills its box's height on screen.
TEST_F(ModelRender, AStillModelFillsItsBoxInItsColour) {
    if (!ready()) return;
    look->visible = false;
    SceneObject& prop = scene.engine.createObject("Barrels");
    prop.add<RenderShape>().model("barrel", {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f},
                                  Color{0.9f, 0.05f, 0.05f, 1.0f});
    const FrameCapture frame = drawn();
    // The box's front face at 3.5 m spans rows of half-height tan(atan(1 / 3.5)) / tan(25°).
    const float half = 0.5f * Screen.y * (1.0f / 3.5f) / std::tan(glm::radians(25.0f));
    const int top = static_cast<int>(0.5f * Screen.y - half), bottom = Screen.y - top;
    const int centre = Screen.x / 2;
    EXPECT_GT(redPixels(frame, centre, top, bottom), (bottom - top) * 8 / 10);
    EXPECT_EQ(redPixels(frame, centre, 0, top - 6), 0) << "nothing above the box";
    EXPECT_EQ(redPixels(frame, centre, bottom + 6, Screen.y), 0) << "nothing below it";
    EXPECT_EQ(redPixels(frame, centre + static_cast<int>(half), 0, Screen.y), 0)
        << "nothing beside it";
}

}  // namespace
}  // namespace mg
