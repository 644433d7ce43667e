/*
 * Checks when auto-shoot pulls the trigger, and that an empty magazine reloads itself. Each
 * auto-shoot case sets its preferences before starting a scene, waits out the weapon switch, then
 * watches a fixed number of frames in which no fire input is given. The crosshair calls recorded
 * by the hooks show whether the target was noticed, and the shot count and target health show what
 * followed.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "player_scene_fixture.hpp"

namespace mg::test {
namespace {

constexpr int WatchedFrames = 60;

TEST(AutoShoot, FiresOnlyAssaultWeaponsAtAHitZoneInTheSights) {
    struct Case {
        const char* what;
        int weapon;
        int autoShoot;
        float zoneX;  // 0: straight ahead
        float zoneZ;
        float modelTilt;  // degrees the weapon in hand is pitched up off the sights
        const char* scene;
        bool fires;
    };
    // Each refusal changes one thing from the first case: the weapon, the zone's position, the
    // setting or the scene. In the tilted case a line along the weapon model would pass about 0.6
    // above the zone's centre at 29 m (29 x tan 1.2 degrees), so it fires only if the tilt in hand
    // is left out of the aim.
    const Case cases[] = {
        {"rifle, zone in line", 3, 1, 0.0f, -10.0f, 0.0f, "Game", true},
        {"rifle tilted in hand, zone in line 29 m away", 3, 1, 0.0f, -29.0f, 1.2f, "Game", true},
        {"sniper rifle", 7, 1, 0.0f, -10.0f, 0.0f, "Game", false},
        {"zone off the sights", 3, 1, 3.0f, -10.0f, 0.0f, "Game", false},
        {"auto-shoot off", 3, 0, 0.0f, -10.0f, 0.0f, "Game", false},
        {"another scene", 3, 1, 0.0f, -10.0f, 0.0f, "Tutorial", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerScene scene;
        scene.save.state.autoShoot = c.autoShoot;
        Prefs::setInt(keys::weaponUnlockedKey(c.weapon), 1);
        Prefs::setInt(keys::selectedWeaponIndex, c.weapon);
        EnemyHealth* target = nullptr;
        scene.start(
            [&](Engine& e) {
                // The zone's factor is 1 and its health is far more than the watched shots can use
                // up, so health lost equals shots times damage.
                target = &PlayerScene::enemy(e, {c.zoneX, 1.7f, c.zoneZ}, 1.0f, 100000.0f);
            },
            c.scene);
        // Slots count from 1 and weapon indices from 0, so weapon 3 sits in slot 4.
        WeaponHandler& weapon = scene.slot(c.weapon + 1);
        weapon.object().transform.rotation =
            glm::angleAxis(glm::radians(c.modelTilt), glm::vec3(1.0f, 0.0f, 0.0f));
        scene.frames(1);
        ASSERT_TRUE(scene.player->inventory->switching());
        // Once the old weapon is down the new one is active but still rising, which leaves time to
        // change its handling before the watched frames.
        scene.run(WeaponInventory::LowerTime);
        ASSERT_TRUE(weapon.object().activeInScene()) << "the weapon is coming up";
        // Recoil would lift the sights off the target; this checks the trigger, not aim.
        weapon.kickUp = weapon.kickSide = weapon.climbSide = 0.0f;
        // The health check below counts every shot as a hit, so none may stray.
        weapon.spread = 0.0f;
        scene.run(WeaponInventory::RaiseTime);
        ASSERT_FALSE(scene.player->inventory->switching());
        // Shots may already leave before the watch begins, so the colours are cleared and the
        // earlier shot count is subtracted later.
        scene.hooks.crossHairColors.clear();
        const int shotsBefore = weapon.shotsFired();
        const float healthBefore = target->hitPoints;

        scene.frames(WatchedFrames);
        const int shots = weapon.shotsFired() - shotsBefore;
        if (c.fires) {
            // Every frame with the zone in line turns the crosshair red and pulls the
            // trigger; the fire rate decides how many shots leave.
            EXPECT_EQ(scene.hooks.crossHairColors.size(), static_cast<std::size_t>(WatchedFrames));
            EXPECT_EQ(scene.hooks.crossHairColors.back(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
            // The fire rate is the time between shots, so this is the watched time divided by it.
            // The margin of 2 allows for where in that cycle the watch starts and ends.
            const int expected = static_cast<int>(WatchedFrames * Frame / weapon.fireRate);
            EXPECT_NEAR(shots, expected, 2);
            EXPECT_FLOAT_EQ(target->hitPoints,
                            healthBefore - static_cast<float>(shots * weapon.damage));
        } else {
            EXPECT_TRUE(scene.hooks.crossHairColors.empty());
            // Compared with zero rather than with the earlier count, so a shot during the raise
            // fails the case too.
            EXPECT_EQ(weapon.shotsFired(), 0);
            EXPECT_FLOAT_EQ(target->hitPoints, healthBefore);
        }
    }
}

TEST(WeaponHandler, EmptyMagazineReloadsFromTheCarriedRounds) {
    PlayerScene scene;
    Prefs::setInt(keys::weaponUnlockedKey(0), 1);
    scene.start();
    // Waits until the starting weapon is fully up, with a small margin for frame rounding, before
    // Fire is called.
    scene.run(WeaponInventory::LowerTime + WeaponInventory::RaiseTime + 0.05);
    WeaponHandler& rifle = scene.slot(1);
    const int carried = rifle.ammunition;
    rifle.roundsInMagazine = 0;
    // On an empty magazine Fire starts the reload and no shot is counted.
    rifle.Fire();
    EXPECT_TRUE(rifle.reloading());
    EXPECT_EQ(rifle.shotsFired(), 0);
    scene.run(rifle.reloadTime + 0.05);
    EXPECT_FALSE(rifle.reloading());
    EXPECT_EQ(rifle.roundsInMagazine, rifle.magazineSize);
    // The magazine was empty, so filling it takes exactly one full magazine from the carried
    // rounds.
    EXPECT_EQ(rifle.ammunition, carried - rifle.magazineSize);
}

}  // namespace
}  // namespace mg::test
