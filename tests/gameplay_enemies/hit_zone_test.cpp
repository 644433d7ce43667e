/*
 * Checks what a hit on each zone of a soldier reports to the mission and how much health it takes.
 * Each test builds a fresh scene, finds a zone under "Enemy" and calls ApplyDamage directly, with
 * no shot fired. The one-argument form reports to the mission and the form with a vector does not,
 * yet both lower the EnemyHealth that the zone points to.
 */
#include <gtest/gtest.h>

#include "content/world/enemy_object.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay_enemies/enemy_scene_fixture.hpp"

namespace mg {
namespace {

using Calls = std::vector<std::string>;

EnemyScene soldierAhead() {
    // The temporary is built directly in the caller's variable, so the addresses the constructor
    // registered stay valid although copying is deleted.
    return EnemyScene([](Engine&, SceneObject& level) {
        addSoldier(level, "Enemy", {0.0f, 0.0f, -10.0f}, 0.0f, Color::bytes(90, 110, 60));
    });
}

TEST(HitZone, SingleHitsReportHeadShotsAndScaleTheDamage) {
    struct Case {
        const char* zone;
        Calls calls;
        int headShots;
        float hitPointsLeft;
    };
    // From 100 hit points, a hit of 20 costs 40 on the head, 20 on the body and 15 on a limb.
    const Case cases[] = {
        {"Head", {"HideHeadShotText", "AddHeadShot", "ShowHeadShotText"}, 1, 60.0f},
        {"Body", {"HideHeadShotText"}, 0, 80.0f},
        {"LeftArm", {"HideHeadShotText"}, 0, 85.0f},
        {"Legs", {"HideHeadShotText"}, 0, 85.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        EnemyScene scene = soldierAhead();
        auto* zone = scene.find(std::string("Enemy/") + c.zone).get<EnemyHitZone>();
        ASSERT_NE(zone, nullptr);
        zone->ApplyDamage(20.0f);
        EXPECT_EQ(scene.mission.calls, c.calls);
        EXPECT_EQ(scene.mission.headShots, c.headShots);
        EXPECT_FLOAT_EQ(zone->health->hitPoints, c.hitPointsLeft);
    }
}

TEST(HitZone, EveryHeadHitCountsWhetherOrNotItKills) {
    EnemyScene scene = soldierAhead();
    auto* head = scene.find("Enemy/Head").get<EnemyHitZone>();
    // Each hit costs 60, so 100 falls to 40 and the second hit kills; the third still counts as a
    // head shot but adds no kill.
    for (int i = 0; i < 3; ++i) head->ApplyDamage(30.0f);
    EXPECT_EQ(scene.mission.headShots, 3);
    EXPECT_EQ(scene.mission.kills, 1);
    // Hidden, added and shown again on each hit: the banner restarts every time.
    const Calls third(scene.mission.calls.end() - 3, scene.mission.calls.end());
    EXPECT_EQ(third, (Calls{"HideHeadShotText", "AddHeadShot", "ShowHeadShotText"}));
}

TEST(HitZone, BlastsDamageWithoutReporting) {
    EnemyScene scene = soldierAhead();
    auto* head = scene.find("Enemy/Head").get<EnemyHitZone>();
    head->ApplyDamage(40.0f, glm::vec3(0.0f, 0.0f, -3.0f));
    EXPECT_TRUE(scene.mission.calls.empty());
    EXPECT_FLOAT_EQ(head->health->hitPoints, 20.0f);
}

}  // namespace
}  // namespace mg
