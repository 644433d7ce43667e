/*
 * Places a first-person camera and a mini-map camera in one engine and checks what each
 * contributes to the screen. The tests add objects around the player, WorldGatherer picks the eye
 * for the main view, and CameraInsets::plan projects what the partial camera sees into pixels of
 * its corner.
 */
#include "frontend/camera_insets.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "frontend/world/world_frame.hpp"
#include "frontend/world/world_gatherer.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/world_marker.hpp"

namespace mg {
namespace {

constexpr glm::vec2 Screen{1280.0f, 720.0f};

// The eye of a player at the origin looking north (-z), and a mini-map camera 40 above it
// looking down into the top-right quarter of the screen.
class MiniMapView : public testing::Test {
protected:
    MiniMapView() {
        SceneObject& eye = engine.createObject("mainCamera");
        eye.transform.position = {0.0f, 1.6f, 0.0f};
        main = &eye.add<Camera>();
        SceneObject& above = engine.createObject("MiniMapCamera");
        above.transform.position = {0.0f, 40.0f, 0.0f};
        // The turn takes the camera's forward from -z to -y and its up from +y to -z, so it looks
        // straight down with north at the top.
        above.transform.rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
        mini = &above.add<Camera>();
        mini->depth = 1;
        mini->farClip = 80.0f;
        // The viewport is in fractions measured from the bottom left, while pixels count from the
        // top: this quarter becomes x 640 to 1280 and y 0 to 360.
        mini->viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    }

    SceneObject& box(glm::vec3 at, glm::vec3 size, int layer = 0) {
        SceneObject& o = engine.createObject("Box");
        o.transform.position = at;
        o.layer = layer;
        o.add<RenderShape>().box(glm::vec3(0.0f), size, Color{});
        return o;
    }

    Engine engine;
    Camera* main = nullptr;
    Camera* mini = nullptr;
};

TEST_F(MiniMapView, ThePartialCameraNeverTakesTheWorldViewFromTheFullScreenOne) {
    WorldGatherer gatherer;
    WorldFrame frame;
    gatherer.gather(engine, Screen, frame);
    EXPECT_EQ(frame.view.eye, glm::vec3(0.0f, 1.6f, 0.0f));
}

TEST_F(MiniMapView, ShowsThePlanOfWhatItSeesInItsCorner) {
    box({5, 1, 0}, {2, 2, 2});    // east of the player
    box({0, 1, -8}, {4, 2, 1});   // north
    box({0, 1, 200}, {4, 2, 1});  // beyond the far clip
    engine.createObject("Enemy").add<WorldMarker>();
    engine.findPath("Enemy")->transform.position = {-6, 0, 0};
    const auto insets = CameraInsets::plan(engine, Screen);
    ASSERT_EQ(insets.size(), 1u);
    const auto& inset = insets[0];
    EXPECT_EQ(inset.pixels.min, glm::vec2(640, 0));
    EXPECT_EQ(inset.pixels.max, glm::vec2(1280, 360));
    const glm::vec2 middle = inset.pixels.center();
    EXPECT_NEAR(inset.player.x, middle.x, 1e-3f);
    EXPECT_NEAR(inset.player.y, middle.y, 1e-3f);
    EXPECT_NEAR(inset.heading.x, 0.0f, 1e-4f);
    EXPECT_NEAR(inset.heading.y, -1.0f, 1e-4f) << "north is up";

    // One face each for the two boxes in view, in the order they were created, which the indices
    // below rely on.
    ASSERT_EQ(inset.faces.size(), 2u);
    const auto centreOf = [](const CameraInsets::Face& f) {
        glm::vec2 sum(0.0f);
        for (const glm::vec2 p : f.points) sum += p;
        return sum / static_cast<float>(f.points.size());
    };
    EXPECT_GT(centreOf(inset.faces[0]).x, middle.x + 20.0f);  // east: right
    EXPECT_LT(centreOf(inset.faces[1]).y, middle.y - 20.0f);  // north: up
    ASSERT_EQ(inset.markers.size(), 1u);
    EXPECT_LT(inset.markers[0].at.x, middle.x - 20.0f);  // west: left
}

TEST_F(MiniMapView, KeepsToTheCamerasLayerDistances) {
    mini->layerCullDistances[23] = 30.0f;
    mini->layerCullSpherical = true;
    box({5, 1, 0}, {1, 1, 1}, 23);
    // The box's centre is about 39.3 from the camera, past the 30 allowed for layer 23 but within
    // the far clip of 80.
    EXPECT_TRUE(CameraInsets::plan(engine, Screen)[0].faces.empty());
    // An equal box on layer 0 is kept. The first is still in the scene, so a count of 1 also shows
    // that it stays hidden.
    box({5, 1, 0}, {1, 1, 1}, 0);
    EXPECT_EQ(CameraInsets::plan(engine, Screen)[0].faces.size(), 1u);
}

}  // namespace
}  // namespace mg
