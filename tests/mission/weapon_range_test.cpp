#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"

namespace mg {

namespace {

// Layout 1's first soldier stands straight ahead of the player's start, 29 m away.
constexpr const char* FarHead = "levels[0]/Squad1/Soldier1/Head";
constexpr double SwitchTime = WeaponInventory::LowerTime + WeaponInventory::RaiseTime + 0.05;

// Layout 1 with the given weapon in hand, the enemies standing still, the player's view on
// the far soldier's head once the player has come to stand on the ground.
struct FarTarget {
    explicit FarTarget(int weapon) {
        run.store.setInt("currentLevel", 1);
        run.selectWeapon(weapon);
        run.startGame();
        EnemyAi::setGlobalEnabled(false);
        run.runFor(SwitchTime);
        SceneObject& head = run.find(FarHead);
        health = head.parent()->get<EnemyHealth>();
        FirstPersonPlayer& player = run.player();
        const glm::vec3 toHead = head.worldPosition() - player.eyePosition();
        distance = glm::length(toHead);
        aim = toHead / distance;
        player.look->horizontalAngle = glm::degrees(std::atan2(-aim.x, -aim.z));
        player.look->verticalAngle = glm::degrees(std::asin(aim.y));
        player.look->apply();
    }

    double untilKilled(double most) {
        double waited = 0.0;
        while (run.game().enemyKilled == 0 && waited < most) {
            run.engine.frame(MissionRun::Frame);
            waited += MissionRun::Frame;
        }
        return waited;
    }

    MissionRun run;
    EnemyHealth* health = nullptr;
    float distance = 0.0f;
    glm::vec3 aim{0.0f};  // from the eye to the head
};

}  // namespace

// Auto-shoot with the starting rifle keeps firing at a head held in the sights at range:
// every shot's recoil settles back onto the aim before the next one, so the sights stay on
// the head and the soldier falls well within 9 seconds.
TEST(WeaponRange, AutoShootWithTheStartingRifleKillsAHeadHeldInTheSightsAt29m) {
    FarTarget target(0);
    EXPECT_NEAR(target.distance, 29.0f, 0.1f);
    FirstPersonPlayer& player = target.run.player();
    EXPECT_LT(target.untilKilled(9.0), 9.0);
    EXPECT_EQ(target.run.game().enemyKilled, 1);
    const WeaponHandler& rifle = *player.inventory->current();
    EXPECT_GE(rifle.shotsFired(), 5) << "it went on firing after the first shot";
    target.run.runFor(1.0);  // it goes on at the body while it falls
    EXPECT_LT(glm::distance(player.forward(), target.aim), glm::radians(0.05f))
        << "the view has come back to where the player held it";
}

// A sniper rifle never fires by itself; fired by hand through its scope, one shot kills.
TEST(WeaponRange, ASniperRifleFiredByHandThroughTheScopeKillsAt29m) {
    FarTarget target(7);
    FirstPersonPlayer& player = target.run.player();
    player.input.aim = true;
    target.run.runFor(MissionRun::Frame);
    ASSERT_TRUE(player.aiming());
    target.run.runFor(2.0);
    EXPECT_EQ(player.inventory->current()->shotsFired(), 0);
    EXPECT_FLOAT_EQ(target.health->hitPoints, 100.0f);

    player.input.fire = true;
    EXPECT_LT(target.untilKilled(0.5), 0.5);
    player.input.fire = false;
    EXPECT_EQ(player.inventory->current()->shotsFired(), 1);
    EXPECT_EQ(target.run.game().headShot, 1);
}

}  // namespace mg
