/*
 * Checks how a camera's view projects points, which spheres it sees or draws, and where markers go
 * when their anchor is out of view. Most cases share an eye 1.6 m up that looks along -z onto a
 * 1280 x 720 screen, so a point at that height straight ahead lands at 640, 360. Screen y grows
 * downward. Culling adds the camera's own far clip and layer distances to what the view itself can
 * see.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "frontend/world/marker_placement.hpp"
#include "frontend/world/world_view.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"

namespace mg {
namespace {

constexpr glm::vec2 Screen{1280.0f, 720.0f};

// An eye at 1.6 m looking along -z, turned by yaw degrees to the left.
WorldView eyeView(float yawDegrees = 0.0f, float farClip = 100.0f) {
    // The rotation is applied first and the translation after it, so the eye turns on the spot.
    // The other order would swing it around the world's origin if it stood off the turning axis.
    const glm::mat4 pose = glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 1.6f, 0.0f}),
                                       glm::radians(yawDegrees), {0.0f, 1.0f, 0.0f});
    return WorldView::look(pose, 60.0f, Screen.x / Screen.y, 0.1f, farClip);
}

TEST(WorldView, ProjectsAlongTheLookAndTurnsWithTheCamera) {
    struct Case {
        float yaw;
        glm::vec3 point;
        glm::vec2 screen;  // expected pixel
    };
    const Case cases[] = {
        {0.0f, {0.0f, 1.6f, -10.0f}, {640.0f, 360.0f}},
        {90.0f, {-10.0f, 1.6f, 0.0f}, {640.0f, 360.0f}},  // turned left, looks along -x
        // 60 degrees of vertical view: tan(30) * 10 m above the centre is the top edge.
        {0.0f, {0.0f, 1.6f + 5.7735f, -10.0f}, {640.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        const glm::vec3 p = eyeView(c.yaw).toScreen(c.point, Screen);
        EXPECT_NEAR(p.x, c.screen.x, 0.5f);
        EXPECT_NEAR(p.y, c.screen.y, 0.5f);
        // z is the distance along the look and not the straight line to the point: the third point
        // is about 11.5 m from the eye, yet also gives 10.
        EXPECT_NEAR(p.z, 10.0f, 1e-3f);
    }
    EXPECT_LT(eyeView().toScreen({0.0f, 1.6f, 10.0f}, Screen).z, 0.0f);  // behind
}

TEST(WorldView, FrustumSeesSpheresThatReachIntoIt) {
    const WorldView view = eyeView(0.0f, 50.0f);
    struct Case {
        const char* what;
        glm::vec3 center;
        float radius;
        bool seen;
    };
    // At 10 m ahead the view reaches about 10.3 m to the side, and a centre 40 m aside is some 21
    // m from the side plane: radius 1 misses, 35 reaches in. With the far clip at 50, the sphere
    // at 60 starts at 55 and stays out, while the one at 52 starts at 47.
    const Case cases[] = {
        {"ahead", {0, 1.6f, -10}, 0.5f, true},
        {"behind", {0, 1.6f, 10}, 0.5f, false},
        {"far to the side", {40, 1.6f, -10}, 1.0f, false},
        {"its edge reaches into view", {40, 1.6f, -10}, 35.0f, true},
        {"past the far clip", {0, 1.6f, -60}, 5.0f, false},
        {"straddling the far clip", {0, 1.6f, -52}, 5.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(view.sees(c.center, c.radius), c.seen);
    }
}

TEST(WorldView, CameraCullsByFarClipAndLayerDistance) {
    Engine engine;
    auto& camera = engine.createObject("camera").add<Camera>();
    camera.farClip = 120.0f;
    camera.layerCullDistances[5] = 20.0f;
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), {0.0f, 1.6f, 0.0f});
    const WorldView view = WorldView::look(pose, 60.0f, 16.0f / 9.0f, 0.1f, camera.farClip);

    struct Case {
        const char* what;
        int layer;
        glm::vec3 center;
        bool spherical;
        bool drawn;
    };
    // Layer 0 has no distance set here, so only the far clip of 120 limits it. Layer 5 is cut at
    // 20.
    const Case cases[] = {
        {"near, default layer", 0, {0, 1.6f, -30}, false, true},
        {"beyond the far clip", 0, {0, 1.6f, -130}, false, false},
        {"within its layer's distance", 5, {0, 1.6f, -15}, false, true},
        {"beyond its layer's distance", 5, {0, 1.6f, -30}, false, false},
        // 18 m ahead and 12 m aside: 18 along the view, 21.6 straight from the eye.
        {"planar distance keeps it", 5, {-12, 1.6f, -18}, false, true},
        {"spherical distance drops it", 5, {-12, 1.6f, -18}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The camera is shared by the cases, so this is set anew for each one.
        camera.layerCullSpherical = c.spherical;
        // The 0.5 radius does not change the outcome: 21.6 - 0.5 is still beyond 20.
        EXPECT_EQ(view.draws(camera, c.layer, c.center, 0.5f), c.drawn);
    }
}

TEST(MarkerPlacement, HoldsMarkersOutOfViewAtTheEdge) {
    constexpr float Margin = 20.0f;
    const WorldView view = eyeView();
    struct Case {
        const char* what;
        glm::vec3 anchor;
        bool onScreen;
        glm::vec2 position;  // expected, -1 for "anywhere on that axis"
        glm::vec2 pointing;
    };
    // Held markers stop at the margin: 1280 - 20 = 1260 on the right, 720 - 20 = 700 at the
    // bottom. An anchor straight behind has no sideways direction and goes to the bottom edge.
    const Case cases[] = {
        {"in view", {0, 1.6f, -10}, true, {640, 360}, {0, 1}},
        {"far right", {100, 1.6f, -10}, false, {1260, 360}, {1, 0}},
        {"far left", {-100, 1.6f, -10}, false, {20, 360}, {-1, 0}},
        {"high above", {0, 200.0f, -10}, false, {640, 20}, {0, -1}},
        {"straight behind", {0, 1.6f, 10}, false, {640, 700}, {0, 1}},
        {"behind and to the right", {10, 1.6f, 10}, false, {1260, -1}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MarkerPlacement m = MarkerPlacement::place(view, c.anchor, Screen, Margin);
        EXPECT_EQ(m.onScreen, c.onScreen);
        // Negative means the case leaves this axis open; the margin checks below still bound it.
        if (c.position.x >= 0) {
            EXPECT_NEAR(m.position.x, c.position.x, 1.0f);
        }
        if (c.position.y >= 0) {
            EXPECT_NEAR(m.position.y, c.position.y, 1.0f);
        }
        EXPECT_GE(m.position.x, Margin);
        EXPECT_LE(m.position.x, Screen.x - Margin);
        EXPECT_GE(m.position.y, Margin);
        EXPECT_LE(m.position.y, Screen.y - Margin);
        // For unit vectors, 0.7 allows about 45 degrees of difference, enough to tell the four
        // sides apart.
        EXPECT_GT(glm::dot(m.pointing, c.pointing), 0.7f);
    }
}

}  // namespace
}  // namespace mg
