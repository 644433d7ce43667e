/*
 * Checks what follows a soldier's death: one kill reported however often he is killed, head shots
 * still counted on the body, and a fall that ends with the body at rest on the floor. The tests
 * reach the soldier through zone(), which finds a hit zone by name, and either damage that zone or
 * call Die() on the health it leads to. The scene's mission records the resulting calls and counts
 * for comparison.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "content/world/enemy_object.hpp"
#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/enemies/hud_marker.hpp"
#include "gameplay/physics/collision_layers.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/physics/rigid_body.hpp"
#include "gameplay_enemies/enemy_scene_fixture.hpp"

namespace mg {
namespace {

// The soldier is turned away from the player at the origin, so he does not see him and start a
// fight while a test works on him.
EnemyScene soldierAhead() {
    return EnemyScene([](Engine&, SceneObject& level) {
        addSoldier(level, "Enemy", {0.0f, 0.0f, -10.0f}, 0.0f, Color::bytes(90, 110, 60));
    });
}

EnemyHitZone& zone(EnemyScene& scene, const char* name) {
    return *scene.find(std::string("Enemy/") + name).get<EnemyHitZone>();
}

TEST(EnemyDeath, EachEnemyIsReportedOnce) {
    struct Case {
        const char* how;
        std::function<void(EnemyScene&)> kill;
    };
    // In each pair the second blow reaches a soldier who is already dead, and must not add another
    // kill. The pairs cover death by call, by damage and by one after the other.
    const Case cases[] = {
        {"two death calls",
         [](EnemyScene& s) {
             zone(s, "Body").health->Die();
             zone(s, "Body").health->Die();
         }},
        {"two lethal hits",
         [](EnemyScene& s) {
             zone(s, "Body").ApplyDamage(150.0f);
             zone(s, "Body").ApplyDamage(150.0f);
         }},
        {"a blast, then a death call",
         [](EnemyScene& s) {
             zone(s, "Legs").ApplyDamage(500.0f, glm::vec3(0.0f, 2.0f, -4.0f));
             zone(s, "Legs").health->Die();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        EnemyScene scene = soldierAhead();
        c.kill(scene);
        scene.run(0.1);
        // The last case strikes the legs, yet the outcome is read through the body: both zones
        // must lead to the same health.
        EnemyHealth& health = *zone(scene, "Body").health;
        EXPECT_EQ(scene.mission.kills, 1);
        EXPECT_TRUE(health.dead());
        EXPECT_FALSE(health.enabled());
        EXPECT_EQ(health.object().get<EnemyAi>()->state(), EnemyAi::State::Dead);
        EXPECT_FALSE(health.object().get<HudMarker>()->shown());
    }
}

TEST(EnemyDeath, HitsOnTheDeadStillCountHeadShots) {
    EnemyScene scene = soldierAhead();
    zone(scene, "Body").health->Die();
    // Drops the calls made by the death itself, so that the exact list below holds those of the
    // two hits alone. The kill count is kept and must still be 1 at the end.
    scene.mission.calls.clear();
    zone(scene, "Head").ApplyDamage(10.0f);
    zone(scene, "Body").ApplyDamage(10.0f);
    // The order matters as well as the calls: the body hit comes last, and the list must end with
    // the head shot text hidden again.
    EXPECT_EQ(scene.mission.calls,
              (std::vector<std::string>{"HideHeadShotText", "AddHeadShot", "ShowHeadShotText",
                                        "HideHeadShotText"}));
    EXPECT_EQ(scene.mission.headShots, 1);
    EXPECT_EQ(scene.mission.kills, 1);
}

TEST(EnemyDeath, TheBodyFallsAndItsZonesStayHittable) {
    EnemyScene scene = soldierAhead();
    SceneObject& head = scene.find("Enemy/Head");
    const float standingHeight = head.worldPosition().y;
    zone(scene, "Body").health->Die();
    auto* body = head.parent()->get<RigidBody>();
    ASSERT_NE(body, nullptr);
    // Half a second more than the longest fall allowed, so the body must have been put to rest by
    // then, whichever way it fell.
    scene.run(EnemyHealth::MaxFallTime + 0.5);
    EXPECT_FALSE(body->enabled()) << "at rest, the body leaves the physics world";

    const glm::vec3 lying = head.worldPosition();
    EXPECT_LT(lying.y, 0.5f * standingHeight) << "the body lies on the floor";
    EXPECT_GT(lying.y, 0.0f) << "and not under it";
    // The ray starts 3 above the lying head and runs 4 downward, so it passes through the head's
    // place and 1 beyond. Meeting the head shows that bullets still find it where it came to lie,
    // even with the rigid body disabled.
    const auto hit =
        scene.world->raycast(lying + glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f),
                             4.0f, collision::BulletMask);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &head);
}

}  // namespace
}  // namespace mg
