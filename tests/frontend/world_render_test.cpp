#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "frontend/frontend.hpp"
#include "frontend/render/frame_capture.hpp"
#include "frontend/world/world_view.hpp"
#include "offscreen_frontend.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/world_marker.hpp"

namespace mg {
namespace {

constexpr glm::ivec2 Screen{640, 360};
constexpr float FarClip = 50.0f;

// Which channel clearly leads a pixel: 0 red, 1 green, 2 blue, -1 none by 40 or more.
int leading(glm::u8vec4 p) {
    for (int c = 0; c < 3; ++c) {
        const int others = std::max(int(p[(c + 1) % 3]), int(p[(c + 2) % 3]));
        if (int(p[c]) - others >= 40) return c;
    }
    return -1;
}

// One offscreen window for the suite, as the canvas render test has it; a world seen from
// an eye at 1.6 m looking along -z.
class WorldRender : public test::OffscreenSuite<Screen.x, Screen.y> {
protected:
    void SetUp() override {
        OffscreenSuite::SetUp();
        if (!ready()) return;
        eye.transform.position = {0.0f, 1.6f, 0.0f};
        camera.farClip = FarClip;
    }

    RenderShape& box(const std::string& name, glm::vec3 at, glm::vec3 size, Color color) {
        SceneObject& o = engine.createObject(name);
        o.transform.position = at;
        return o.add<RenderShape>().box(glm::vec3(0.0f), size, color);
    }
    // Where a world point lands in the window.
    glm::ivec2 pixelOf(glm::vec3 point) const {
        const WorldView view =
            WorldView::look(eye.worldMatrix(), camera.fieldOfView,
                            float(Screen.x) / float(Screen.y), camera.nearClip, camera.farClip);
        return glm::ivec2(glm::vec2(view.toScreen(point, glm::vec2(Screen))));
    }
    FrameCapture drawn() { return OffscreenSuite::drawn(engine); }

    Engine engine;
    SceneObject& eye = engine.createObject("mainCamera");
    Camera& camera = eye.add<Camera>();
};

TEST_F(WorldRender, ShowsWhatIsInReachInItsColoursAndNothingBeyond) {
    box("redBox", {0, 1.6f, -6}, glm::vec3(1.5f), Color{1, 0, 0, 1});
    // A soldier with a blue jacket and dark legs, mid-stride.
    SceneObject& soldier = engine.createObject("soldier");
    soldier.transform.position = {-3, 0, -8};
    auto& look = soldier.add<RenderShape>();
    look.box({-0.1f, 0.45f, 0}, {0.18f, 0.9f, 0.2f}, Color{0.2f, 0.2f, 0.2f, 1})
        .asLimb(RenderPart::Limb::LeftLeg)
        .box({0.1f, 0.45f, 0}, {0.18f, 0.9f, 0.2f}, Color{0.2f, 0.2f, 0.2f, 1})
        .asLimb(RenderPart::Limb::RightLeg)
        .box({0, 1.2f, 0}, {0.5f, 0.66f, 0.3f}, Color{0.1f, 0.2f, 1, 1})
        .sphere({0, 1.67f, 0}, 0.15f, Color{0.85f, 0.65f, 0.5f, 1});
    look.gaitAmount = 1.0f;
    look.gaitPhase = 1.0f;
    RenderShape& farBox = box("pastFarClip", {5, 1.6f, -60}, glm::vec3(8.0f), Color{0, 1, 0, 1});
    RenderShape& culled = box("layerCulled", {-5, 1.6f, -25}, glm::vec3(4.0f), Color{1, 0, 1, 1});
    culled.object().layer = 4;
    camera.layerCullDistances[4] = 15.0f;

    const FrameCapture frame = drawn();
    struct Probe {
        const char* what;
        glm::vec3 at;
        int channel;  // the leading channel expected there
    };
    const Probe probes[] = {
        {"the red box ahead", {0, 1.6f, -5.25f}, 0},
        {"the soldier's jacket", {-3, 1.2f, -7.85f}, 2},
        {"the sky above the box", {0, 6.0f, -10.0f}, 2},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        const glm::ivec2 at = pixelOf(p.at);
        const glm::u8vec4 pixel = frame.pixel(at.x, at.y);
        EXPECT_EQ(leading(pixel), p.channel)
            << test::showPixel(pixel) << " at " << at.x << "," << at.y;
    }
    // Where the far and the culled boxes would be, the frame is as it is without them.
    farBox.object().setActive(false);
    culled.object().setActive(false);
    const FrameCapture without = drawn();
    for (const glm::vec3 at : {glm::vec3(5, 1.6f, -56), glm::vec3(-5, 1.6f, -23)}) {
        const glm::ivec2 p = pixelOf(at);
        EXPECT_EQ(frame.pixel(p.x, p.y), without.pixel(p.x, p.y))
            << test::showPixel(frame.pixel(p.x, p.y));
    }
    // The red box is lit but not black: the sun and the sky both reach its face.
    const glm::ivec2 face = pixelOf({0, 1.6f, -5.25f});
    EXPECT_GT(frame.pixel(face.x, face.y).r, 120);
    // The sky is a gradient: lighter at the horizon than overhead.
    const glm::u8vec4 high = without.pixel(Screen.x - 10, 2),
                      low = without.pixel(Screen.x - 10, Screen.y / 2 - 2);
    EXPECT_GT(int(low.r) + low.g, int(high.r) + high.g)
        << test::showPixel(high) << " vs " << test::showPixel(low);
}

TEST_F(WorldRender, TheWeaponInHandShowsThroughAWallAtTheFace) {
    box("wall", {0, 1.6f, -0.3f}, {6, 6, 0.1f}, Color{1, 1, 1, 1});
    SceneObject& gun = eye.createChild("weapon");
    gun.transform.position = {0.15f, -0.1f, -0.5f};
    gun.add<RenderShape>().box(glm::vec3(0.0f), {0.05f, 0.05f, 0.3f}, Color{0, 0, 1, 1});

    const FrameCapture frame = drawn();
    const glm::ivec2 at = pixelOf(gun.worldPosition());
    EXPECT_EQ(leading(frame.pixel(at.x, at.y)), 2) << test::showPixel(frame.pixel(at.x, at.y));
    EXPECT_EQ(leading(frame.pixel(Screen.x / 2, Screen.y / 4)), -1);  // the white wall
}

TEST_F(WorldRender, AMarkerShowsOverItsEnemyOnlyWhileShown) {
    SceneObject& enemy = engine.createObject("enemy");
    enemy.transform.position = {2, 0, -10};
    auto& marker = enemy.add<WorldMarker>();
    marker.color = Color{1, 0, 0, 1};
    // The chevron's point is at the anchor, its body just above it.
    const glm::ivec2 at = pixelOf(marker.anchor()) - glm::ivec2(0, 4);

    EXPECT_EQ(leading(drawn().pixel(at.x, at.y)), 0);
    marker.setEnabled(false);
    EXPECT_NE(leading(drawn().pixel(at.x, at.y)), 0);  // the sky again
}

}  // namespace
}  // namespace mg
