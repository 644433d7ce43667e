#include <gtest/gtest.h>

#include "frontend/world/camera_shake.hpp"
#include "frontend/world/model_view_gatherer.hpp"
#include "frontend/world/world_frame.hpp"
#include "frontend/world/world_gatherer.hpp"
#include "frontend/world/world_light.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/world_marker.hpp"
#include "platform/ui/model_view.hpp"

namespace mg {
namespace {

constexpr glm::vec2 Screen{1280.0f, 720.0f};

// A camera at eye height looking along -z, and a helper for one-box objects.
class WorldGathering : public ::testing::Test {
protected:
    WorldGathering() {
        SceneObject& eye = engine.createObject("mainCamera");
        eye.transform.position = {0.0f, 1.6f, 0.0f};
        camera = &eye.add<Camera>();
        camera->farClip = 120.0f;
    }

    RenderShape& box(std::string name, glm::vec3 at, glm::vec3 size = glm::vec3(1.0f),
                     SceneObject* parent = nullptr) {
        SceneObject& o =
            parent ? parent->createChild(std::move(name)) : engine.createObject(std::move(name));
        o.transform.position = at;
        return o.add<RenderShape>().box(glm::vec3(0.0f), size, Color{});
    }

    const WorldFrame& gathered() {
        gatherer.gather(engine, Screen, frame);
        return frame;
    }

    Engine engine;
    Camera* camera = nullptr;
    WorldGatherer gatherer;
    WorldFrame frame;
};

TEST_F(WorldGathering, DrawsOnlyWhatTheCameraReaches) {
    box("ahead", {0, 1, -10});
    box("behind", {0, 1, 10});
    box("pastFarClip", {0, 1, -130});
    box("culledLayer", {0, 1, -40}).object().layer = 3;
    box("nearOnCulledLayer", {0, 1, -20}).object().layer = 3;
    box("hidden", {0, 1, -5}).visible = false;
    camera->layerCullDistances[3] = 30.0f;

    // The far plain under the layout is always one box of its own.
    EXPECT_EQ(gathered().solid.boxes.size(), 2u + 1u);
    EXPECT_TRUE(frame.hasCamera);

    // Behind a menu the far clip drops to 1 m: only the plain is left.
    camera->farClip = 1.0f;
    EXPECT_EQ(gathered().solid.boxes.size(), 1u);
}

TEST_F(WorldGathering, TheWeaponInHandIsDrawnApartAndNeverCulled) {
    SceneObject& eye = camera->object();
    RenderShape& gun = box("weapon", {0.2f, -0.2f, -0.5f}, glm::vec3(0.1f), &eye);
    gun.muzzle = glm::vec3(0.0f, 0.0f, -0.3f);
    gun.muzzleFlashTime = 0.0;
    camera->farClip = 0.2f;  // nearer than the model: the world pass would drop it

    const WorldFrame& f = gathered();
    EXPECT_EQ(f.handSolid.boxes.size(), 1u);
    EXPECT_GT(f.handSeeThrough.spheres.size(), 0u);  // its muzzle flash
    EXPECT_EQ(f.solid.boxes.size(), 1u);             // the plain alone
}

// A fresh shot lights what is about its muzzle: the player's own over any soldier's, else
// the nearest soldier's; a shot gone stale lights nothing.
TEST_F(WorldGathering, AFreshShotLightsAboutItsMuzzle) {
    const auto soldier = [&](const char* name, glm::vec3 at) -> RenderShape& {
        RenderShape& shape = engine.createObject(name).add<RenderShape>();
        shape.object().transform.position = at;
        shape.muzzle = glm::vec3(0.0f, 1.4f, -0.5f);
        shape.muzzleFlashTime = 0.0;
        return shape;
    };
    soldier("far", {0, 0, -30});
    soldier("near", {2, 0, -12});
    EXPECT_FLOAT_EQ(gathered().muzzleLight.strength, 1.0f);
    EXPECT_EQ(frame.muzzleLight.position, glm::vec3(2.0f, 1.4f, -12.5f));
    EXPECT_FALSE(frame.muzzleLight.held);

    RenderShape& gun = box("weapon", {0.2f, -0.2f, -0.5f}, glm::vec3(0.1f), &camera->object());
    gun.muzzle = glm::vec3(0.0f, 0.0f, -0.3f);
    gun.muzzleFlashTime = 0.0;
    EXPECT_TRUE(gathered().muzzleLight.held);
    EXPECT_NEAR(frame.muzzleLight.position.z, -0.8f, 1e-5f);

    engine.frame(2.0 * RenderShape::MuzzleFlashSeconds);
    EXPECT_EQ(gathered().muzzleLight.strength, 0.0f);
}

// A blast near the eye shakes the view drawn for a moment, never the camera the game aims
// with; a far one shakes nothing.
TEST_F(WorldGathering, ANearBlastShakesTheViewAlone) {
    SceneObject& eye = camera->object();
    const glm::quat aim = eye.transform.rotation;
    const glm::mat4 steady = gathered().view.view;
    engine.effects().explosion({4, 0.2f, -6}, 2.0f, engine.clock().gameTime());
    engine.frame(0.1);
    const glm::mat4 shaken = gathered().view.view;
    float moved = 0.0f;
    for (int c = 0; c < 3; ++c) moved += glm::length(glm::vec3(shaken[c] - steady[c]));
    EXPECT_GT(moved, 1e-3f);
    EXPECT_LT(glm::distance(frame.view.eye, glm::vec3(0.0f, 1.6f, 0.0f)), 1e-5f)
        << "the eye stays where it is";
    EXPECT_EQ(eye.transform.rotation, aim);

    while (engine.clock().gameTime() < camera_shake::Seconds) engine.frame(0.05);
    EXPECT_EQ(gathered().view.view, steady) << "over";
    engine.effects().explosion({0, 0.2f, -40}, 2.0f, engine.clock().gameTime());
    engine.frame(0.05);
    EXPECT_EQ(gathered().view.view, steady) << "too far to shake";
}

TEST_F(WorldGathering, TheCameraOfGreatestDepthIsTheEye) {
    SceneObject& other = engine.createObject("overlayCamera");
    other.transform.position = {50.0f, 0.0f, 0.0f};
    other.add<Camera>().depth = 1;
    EXPECT_EQ(gathered().view.eye, glm::vec3(50.0f, 0.0f, 0.0f));
    other.setActive(false);
    EXPECT_EQ(gathered().view.eye, glm::vec3(0.0f, 1.6f, 0.0f));
}

TEST_F(WorldGathering, WhatStandsOnTheGroundCastsAShadowOnIt) {
    box("crate", {0, 0.5f, -8});
    box("roofTop", {3, 6.0f, -8});            // too high above the ground
    box("wall", {-3, 1.5f, -8}, {30, 3, 1});  // long: its shadow runs along it
    box("roadPaint", {0, 0.01f, -4}, {3, 0.02f, 8});
    RenderShape& grenade = box("grenade", {1, 0.1f, -6}, glm::vec3(0.1f));
    grenade.stationary = false;
    const WorldFrame& f = gathered();
    // The crate and the wall throw theirs away from the sun; the grenade has a blob.
    EXPECT_EQ(f.seeThrough.boxes.size(), 2u);
    EXPECT_EQ(f.seeThrough.spheres.size(), 1u);
}

// The quality's detail: medium keeps the blob and drops the cast shadows, low drops both;
// low draws an explosion without its debris, smoke and sparks, but still draws it.
TEST_F(WorldGathering, TheDetailOfAQualityLeavesShadowsAndAnExplosionsCostlyPartsOut) {
    box("crate", {0, 0.5f, -8});
    RenderShape& grenade = box("grenade", {1, 0.1f, -6}, glm::vec3(0.1f));
    grenade.stationary = false;
    const auto seeThrough = [this](const WorldDetail& detail) {
        gatherer.setDetail(detail);
        return gathered().seeThrough;
    };
    constexpr WorldDetail Bare{.blobShadows = false, .castShadows = false, .richExplosions = false};
    struct Case {
        WorldDetail detail;
        std::size_t castShadows, blobs;
    };
    for (const Case& c : {Case{{}, 1, 1}, Case{{.castShadows = false}, 0, 1}, Case{Bare, 0, 0}}) {
        const auto shown = seeThrough(c.detail);
        EXPECT_EQ(shown.boxes.size(), c.castShadows);
        EXPECT_EQ(shown.spheres.size(), c.blobs);
    }

    engine.effects().explosion({0, 1, -10}, 2.0f, 0.0);
    engine.frame(0.2);  // into the blast, its sparks and debris flying
    WorldDetail rich = Bare;
    rich.richExplosions = true;
    const std::size_t plain = seeThrough(Bare).size();
    EXPECT_GT(plain, 0u);  // the flash, the fireball and the scorch
    EXPECT_LT(plain, seeThrough(rich).size());
}

// A wall's shadow starts at its foot and reaches away from the sun as far as its height
// throws it, along the wall's whole length, however the wall is turned.
TEST_F(WorldGathering, AWallsShadowIsThrownAwayFromTheSun) {
    const glm::vec3 sun = world_light::SunDirection;
    for (const float yaw : {0.0f, 90.0f, 30.0f}) {
        SCOPED_TRACE(yaw);
        RenderShape& wall = box("wall", {0, 1.5f, -10}, {0.4f, 3, 12});
        wall.object().transform.rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
        const WorldFrame& f = gathered();
        ASSERT_EQ(f.seeThrough.boxes.size(), 1u);
        const glm::mat4& m = f.seeThrough.boxes[0].model;
        const glm::vec3 center(m[3]);
        const glm::vec2 away = -glm::vec2(sun.x, sun.z) / sun.y;
        const glm::vec3 across = glm::normalize(glm::vec3(m[0]));
        const glm::vec3 along = glm::normalize(glm::vec3(m[2]));
        const glm::vec2 throwOfTop = 3.0f * away;
        EXPECT_NEAR(glm::length(glm::vec3(m[0])),
                    0.4f + std::abs(glm::dot(throwOfTop, glm::vec2(across.x, across.z))), 1e-3f);
        EXPECT_NEAR(glm::length(glm::vec3(m[2])),
                    12.0f + std::abs(glm::dot(throwOfTop, glm::vec2(along.x, along.z))), 1e-3f);
        // Its middle is half the throw of the wall's top from the wall's middle.
        EXPECT_NEAR(center.x, 0.5f * throwOfTop.x, 1e-3f);
        EXPECT_NEAR(center.z, -10.0f + 0.5f * throwOfTop.y, 1e-3f);
        EXPECT_LT(center.y, 0.05f);
        engine.destroy(wall.object());
        engine.frame(0.0);
    }
}

TEST_F(WorldGathering, ShownMarkersAreReadyOnScreen) {
    SceneObject& enemy = engine.createObject("enemy");
    enemy.transform.position = {0, 0, -10};
    auto& marker = enemy.add<WorldMarker>();
    marker.color = Color{0, 1, 0, 1};
    ASSERT_EQ(gathered().markers.size(), 1u);
    EXPECT_TRUE(frame.markers[0].placement.onScreen);
    EXPECT_NEAR(frame.markers[0].placement.position.x, 640.0f, 0.5f);
    EXPECT_LT(frame.markers[0].placement.position.y, 360.0f);  // above the eye: 2.2 m up
    EXPECT_EQ(frame.markers[0].color, marker.color);

    marker.setEnabled(false);
    EXPECT_TRUE(gathered().markers.empty());
}

// A marker never outgrows the head it marks once the enemy is far, and stays small near.
TEST_F(WorldGathering, MarkersAreNoLargerThanTheHeadTheyMark) {
    SceneObject& enemy = engine.createObject("enemy");
    enemy.add<WorldMarker>();
    const float pixelsPerMetre =
        0.5f * Screen.y / std::tan(glm::radians(0.5f * camera->fieldOfView));
    for (const float distance : {4.0f, 15.0f, 30.0f}) {
        SCOPED_TRACE(distance);
        enemy.transform.position = {0, 0, -distance};
        ASSERT_EQ(gathered().markers.size(), 1u);
        const float length = frame.markers[0].length;
        const float head = WorldGatherer::HeadMetres * pixelsPerMetre / distance;
        EXPECT_LE(length, std::max(head, WorldGatherer::MarkerLeastLength) + 0.5f);
        EXPECT_LE(length, WorldGatherer::MarkerMostLength);
        EXPECT_GE(length, WorldGatherer::MarkerLeastLength);
    }
}

TEST_F(WorldGathering, EffectsShowWhileLiveAndInView) {
    engine.effects().explosion({0, 1, -10}, 2.0f, 0.0);
    engine.effects().impact({0, 1, -200}, {0, 0, 1}, 0.0);  // out of view
    const std::size_t early = gathered().seeThrough.size();
    EXPECT_GT(early, 0u);

    while (engine.clock().gameTime() < VisualEffects::ExplosionSeconds) engine.frame(0.1);
    EXPECT_EQ(gathered().seeThrough.size(), 0u);
    // The same blast seen from behind the eye is not drawn either.
    engine.effects().explosion({0, 1, 10}, 2.0f, engine.clock().gameTime());
    EXPECT_EQ(gathered().seeThrough.size(), 0u);
}

TEST_F(WorldGathering, AModelViewsSubjectIsDrawnByItsViewAlone) {
    SceneObject& turntable = engine.createObject("turntable");
    turntable.transform.position = {0.0f, 1.6f, -4.0f};  // in plain sight of the world camera
    box("shown", glm::vec3(0.0f), glm::vec3(0.5f), &turntable);
    box("putAway", glm::vec3(0.2f), glm::vec3(0.5f), &turntable).object().setActive(false);
    box("hidden", glm::vec3(0.0f), glm::vec3(0.5f), &turntable).visible = false;
    ModelView view;
    view.setSubject(&turntable);
    view.distance = 3.0f;

    EXPECT_EQ(gathered().solid.boxes.size(), 1u);  // the plain alone
    WorldFrame model;
    ASSERT_TRUE(ModelViewGatherer::gather(view, 2.0f, 0.0, model));
    EXPECT_EQ(model.solid.boxes.size(), 1u);
    // The eye stands on the subject's +z side, looking at it.
    EXPECT_NEAR(glm::distance(model.view.eye, glm::vec3(0.0f, 1.6f, -1.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(model.view.forward, glm::vec3(0, 0, -1)), 1.0f, 1e-4f);

    turntable.setActive(false);
    EXPECT_FALSE(ModelViewGatherer::gather(view, 2.0f, 0.0, model));
    EXPECT_EQ(model.solid.size(), 0u);
}

}  // namespace
}  // namespace mg
