/*
 * Checks collision queries and movement in small scenes built in code. The solid helper turns a
 * name, position, shape, layer and moving flag into an object with a Collider, and RayScene uses
 * it to lay out a fixed line of targets that the ray and overlap tests share. The remaining tests
 * build their own engine and world, because they need a falling body, a swept character or a world
 * that is destroyed early. A world is created before the colliders that are to join it, and frames
 * are run where positions have to reach the physics side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "gameplay/physics/collider.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/physics/rigid_body.hpp"
#include "platform/engine/engine.hpp"

namespace mg {
namespace {

constexpr double Frame = 1.0 / 60.0;

SceneObject& solid(Engine& engine, const char* name, glm::vec3 at, CollisionShape shape,
                   std::uint32_t layer, bool moving) {
    SceneObject& o = engine.createObject(name);
    o.transform.position = at;
    o.add<Collider>(shape, layer, moving);
    return o;
}

// A wall 5 ahead and a hit zone 3 ahead on one line, the player's capsule behind the ray.
class RayScene : public ::testing::Test {
protected:
    void SetUp() override {
        world = &PhysicsWorld::create(engine);
        // Box sizes are half extents, so this wall spans z -5.1 to -4.9 and a ray from the origin
        // meets it after 4.9. The sphere of radius 0.25 at z -3 is met after 2.75, and the
        // capsule's nearest surface lies at z 0.6, behind the ray.
        solid(engine, "wall", {0.0f, 0.0f, -5.0f}, CollisionShape::box({2.0f, 2.0f, 0.1f}),
              collision::Level, false);
        zone = &solid(engine, "zone", {0.0f, 0.0f, -3.0f}, CollisionShape::sphere(0.25f),
                      collision::HitZone, true);
        solid(engine, "player", {0.0f, 0.0f, 1.0f}, CollisionShape::capsule(0.4f, 1.8f),
              collision::Player, true);
        engine.frame(Frame);
    }

    Engine engine;
    PhysicsWorld* world = nullptr;
    SceneObject* zone = nullptr;
};

TEST_F(RayScene, RaysMeetOnlyTheLayersOfTheirMask) {
    struct Case {
        const char* what;
        std::uint32_t mask;
        const char* hit;  // nullptr: nothing
        float distance;
    };
    const Case cases[] = {
        {"level only", collision::Level, "wall", 4.9f},
        {"hit zones only", collision::HitZone, "zone", 2.75f},
        {"bullets: the nearer of the two", collision::BulletMask, "zone", 2.75f},
        {"the player's layer, which lies behind", collision::Player, nullptr, 0.0f},
        {"a layer nothing is on", collision::Corpse, nullptr, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = world->raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 50.0f, c.mask);
        // Presence is asserted first, so a wrong miss ends the test here instead of dereferencing
        // an empty result below.
        ASSERT_EQ(hit.has_value(), c.hit != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->object->name, c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.z, -c.distance, 1e-3f);
        // The ray runs toward -z, so the surface it meets must report a normal pointing back at
        // it, toward +z.
        EXPECT_NEAR(hit->normal.z, 1.0f, 1e-3f);
    }
    // The nearest solid on the line starts at 2.75, so a reach of 2.5 must come back empty even
    // with every layer in the mask.
    EXPECT_FALSE(
        world->raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 2.5f, collision::Everything))
        << "out of range";
    // This ray starts at the centre of the zone. BulletMask covers both layers, so the zone would
    // be reported if starting inside a solid counted as a hit.
    const auto fromInsideTheZone =
        world->raycast({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, -1.0f}, 50.0f, collision::BulletMask);
    ASSERT_TRUE(fromInsideTheZone);
    EXPECT_EQ(fromInsideTheZone->object->name, "wall") << "a solid the ray starts in is not met";
    EXPECT_FALSE(world->raycast({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, -1.0f}, 50.0f, collision::Level));
}

TEST_F(RayScene, MovingCollidersFollowTheirObjectsAndLeaveWhenDisabled) {
    zone->transform.position = {3.0f, 0.0f, -3.0f};
    // The new position is set on the object's transform, and the frame carries it over to the
    // collider before the rays are cast.
    engine.frame(Frame);
    EXPECT_EQ(world->raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 50.0f, collision::BulletMask)
                  ->object->name,
              "wall");
    const auto moved =
        world->raycast({3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 50.0f, collision::BulletMask);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->object, zone);

    // No frame runs between this call and the ray, so a disabled collider has to leave the world
    // at once.
    zone->setActive(false);
    EXPECT_FALSE(
        world->raycast({3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 50.0f, collision::HitZone));
}

TEST_F(RayScene, SphereOverlapFindsWhatItTouchesWithItsDistance) {
    std::vector<OverlapHit> hits;
    // From z -4 the wall's face at -4.9 is 0.9 away and the zone's surface at -3.25 is 0.75 away.
    // The player's capsule is 4.6 away and stays outside the radius of 1.
    world->overlapSphere({0.0f, 0.0f, -4.0f}, 1.0f, collision::Everything, hits);
    ASSERT_EQ(hits.size(), 2u);
    for (const OverlapHit& hit : hits) {
        SCOPED_TRACE(hit.object->name);
        EXPECT_NEAR(hit.distance, hit.object->name == "wall" ? 0.9f : 0.75f, 1e-3f);
    }
    // The vector still holds the two earlier hits, so a size of 1 also proves that the query
    // replaces its contents; appending would give 3.
    world->overlapSphere({0.0f, 0.0f, -4.0f}, 1.0f, collision::Level, hits);
    EXPECT_EQ(hits.size(), 1u);
}

TEST(PhysicsWorld, RigidBodyFallsOntoTheLevelAndCarriesItsChildColliders) {
    Engine engine;
    PhysicsWorld& world = PhysicsWorld::create(engine);
    // The floor's top face is at y 0: centre -0.5 plus a half height of 0.5.
    solid(engine, "floor", {0.0f, -0.5f, 0.0f}, CollisionShape::box({10.0f, 0.5f, 10.0f}),
          collision::Level, false);
    SceneObject& body = engine.createObject("body");
    body.transform.position = {0.0f, 3.0f, 0.0f};
    SceneObject& head = body.createChild("head");
    head.transform.position = {0.0f, 0.5f, 0.0f};
    // The head is a child with a collider of its own on a different layer from the body, which
    // lets the ray below find it separately.
    head.add<Collider>(CollisionShape::sphere(0.2f), collision::HitZone, true);
    body.add<RigidBody>(CollisionShape::box({0.3f, 0.3f, 0.3f}), 10.0f, collision::Corpse);
    for (int i = 0; i < 120; ++i) engine.frame(Frame);

    // After two seconds the box rests on the floor with its centre one half extent up, at 0.3. The
    // head sits 0.5 above that, which is why the ray below is cast at height 0.8.
    EXPECT_NEAR(body.transform.position.y, 0.3f, 0.02f);
    // The floor's static collider and the head's collider are not counted as bodies.
    EXPECT_EQ(world.bodyCount(), 1);
    const auto hit =
        world.raycast({0.0f, 0.8f, 5.0f}, {0.0f, 0.0f, -1.0f}, 10.0f, collision::HitZone);
    ASSERT_TRUE(hit) << "the head came down with the body";
    EXPECT_EQ(hit->object, &head);
}

// However long or broken a move, a character sweep checks in a bounded number of steps:
// a long move stops where they reach and still meets the wall on its way, one that is not
// finite stays put.
TEST(PhysicsWorld, ACharacterSweepTakesBoundedStepsWhateverTheMove) {
    constexpr float Radius = 0.4f, Height = 1.8f;
    // Each step covers half the radius, 0.2 here, so the longest reach is 0.2 times the step
    // limit. Changing the step length in the sweep means changing this formula too.
    const float farthest = 0.5f * Radius * PhysicsWorld::MaxSweepSteps;
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        glm::vec3 motion;
        glm::vec3 expected;
    };
    // The wall's face is at z -5, so the capsule's centre stops one radius short of it, at -4.6.
    // In the last case the finite z of 1 is dropped as well: one bad component cancels the whole
    // move.
    const Case cases[] = {
        {"a frame's sprint", {0.0f, 0.0f, 0.2f}, {0.0f, 0.0f, 0.2f}},
        {"1e8 ahead, the open side", {0.0f, 0.0f, 1.0e8f}, {0.0f, 0.0f, farthest}},
        {"1e8 toward the wall", {0.0f, 0.0f, -1.0e8f}, {0.0f, 0.0f, -5.0f + Radius}},
        {"infinite", {inf, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {"not a number", {std::nanf(""), 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}},
    };
    Engine engine;
    PhysicsWorld& world = PhysicsWorld::create(engine);
    solid(engine, "wall", {0.0f, 0.0f, -5.1f}, CollisionShape::box({20.0f, 2.0f, 0.1f}),
          collision::Level, false);
    engine.frame(Frame);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CharacterMove moved =
            world.moveCharacter(glm::vec3(0.0f), c.motion, Radius, Height, collision::Level);
        EXPECT_NEAR(glm::distance(moved.position, c.expected), 0.0f, 0.02f);
    }
}

TEST(PhysicsWorld, OutlivedByItsCollidersWithoutHarm) {
    auto engine = std::make_unique<Engine>();
    auto& worldObject = engine->createObject(PhysicsWorld::ObjectName);
    worldObject.add<PhysicsWorld>();
    SceneObject& box = solid(*engine, "box", {0.0f, 0.0f, 0.0f},
                             CollisionShape::box(glm::vec3(1.0f)), collision::Level, false);
    auto* collider = box.get<Collider>();
    EXPECT_TRUE(collider->inWorld());
    engine->destroy(worldObject);
    // The frame after destroy gives the removal time to complete before the collider is asked
    // about its world.
    engine->frame(Frame);
    EXPECT_FALSE(collider->inWorld());
    // Switching the box off and on makes its collider try to leave and rejoin, and both must cope
    // with a world that is gone.
    box.setActive(false);
    box.setActive(true);
    EXPECT_FALSE(collider->inWorld()) << "no world left to join";
}

}  // namespace
}  // namespace mg
