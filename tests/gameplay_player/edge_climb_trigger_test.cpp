/*
 * Checks that a trigger switches on a climbing box when a moving body enters it, ignores static
 * level geometry, and leaves the box on afterwards. The scene is built by hand from an engine and
 * a physics world, and the player's collider is simply placed in and out of the trigger with a few
 * frames run each time so that physics can notice.
 */
#include <gtest/gtest.h>

#include "gameplay/physics/collider.hpp"
#include "gameplay/physics/edge_climb_trigger_activate.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "platform/engine/engine.hpp"

namespace mg {
namespace {

constexpr double Frame = 1.0 / 60.0;

TEST(EdgeClimbTrigger, SomethingMovingIntoTheTriggerSwitchesTheClimbingBoxOnForGood) {
    Engine engine;
    PhysicsWorld::create(engine);
    SceneObject& ledge = engine.createObject("Ledge");
    ledge.transform.position = {0, 1, 0};
    auto& climb = ledge.add<Collider>(CollisionShape::box({1, 0.2f, 1}), collision::Level, false);
    // Starts off, so that only the trigger can turn it on.
    climb.setEnabled(false);
    SceneObject& wall = engine.createObject("Wall");  // the level around the trigger
    wall.add<Collider>(CollisionShape::box({3, 3, 0.2f}), collision::Level, false);
    SceneObject& trigger = engine.createObject("EdgeTrigger");
    trigger.add<EdgeClimbTriggerActivate>().triggerToActivate = &climb;
    SceneObject& player = engine.createObject("Player");
    player.transform.position = {0, 0, 10};
    player.add<Collider>(CollisionShape::capsule(0.4f, 1.8f), collision::Player, true);

    // The wall and the trigger are both left at the default position and so overlap, while the
    // player is 10 away.
    for (int i = 0; i < 10; ++i) engine.frame(Frame);
    EXPECT_FALSE(climb.enabled()) << "the level's own walls do not count";

    player.transform.position = {0, 0, 0.5f};
    for (int i = 0; i < 3; ++i) engine.frame(Frame);
    EXPECT_TRUE(climb.enabled());
    // Being enabled is not enough: the collider must also have entered the physics world to be
    // climbed.
    EXPECT_TRUE(climb.inWorld());

    // Leaving the trigger must not undo the switch.
    player.transform.position = {0, 0, 10};
    for (int i = 0; i < 3; ++i) engine.frame(Frame);
    EXPECT_TRUE(climb.enabled());
}

}  // namespace
}  // namespace mg
