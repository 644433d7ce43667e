#include <gtest/gtest.h>

#include <string>

#include "content/hud/ammo_readout.hpp"
#include "content/hud/damage_indicator.hpp"
#include "content/hud/gadget_button_look.hpp"
#include "content/hud/haptic_feedback.hpp"
#include "content/hud/hit_marker.hpp"
#include "content/hud/low_health_warning.hpp"
#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/services/haptics.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "player_data/weapon.hpp"
#include "presentation/sound_names.hpp"

namespace mg {
namespace {

// Both prefixes end in a slash because the helpers append the rest of the path directly.
constexpr const char* Soldier = "levels[0]/Squad1/Soldier1/";
constexpr const char* Feedback = "fpsUICanvasPanel/CombatFeedback/";

// Layout 1 with the enemies holding still, sniper rifle 2 in hand.
struct StillMission {
    // The weapon and the level are chosen before startGame, since the mission is set up from them.
    // The half second afterwards lets the start settle, yet is short enough that the weapon's name
    // is still on screen.
    StillMission() {
        EnemyAi::setGlobalEnabled(false);
        run.selectWeapon(7);
        run.store.setInt("currentLevel", 1);
        run.startGame();
        run.runFor(0.5);
    }
    // The switch is static, so without this later tests in the same process would meet enemies
    // that never act.
    ~StillMission() { EnemyAi::setGlobalEnabled(true); }

    // Damages one zone of the first soldier as a bullet would, then runs a single frame so that
    // the widgets can react before the caller looks at them.
    void hit(const std::string& zone, float damage) {
        run.find(std::string(Soldier) + zone).get<EnemyHitZone>()->ApplyDamage(damage);
        run.runFor(MissionRun::Frame);
    }
    // The marker component sits on the feedback root itself, while shown() looks at the objects
    // below that root.
    HitMarker& marker() const {
        return *run.find("fpsUICanvasPanel/CombatFeedback").get<HitMarker>();
    }
    bool shown(const std::string& path) const {
        return run.activeInScene(std::string(Feedback) + path);
    }

    MissionRun run;
};

// A hit, a head shot and a kill each mark the crosshair their own way, and the kill shows
// its "+1" beside it, with the head-shot badge when the head took the last hit.
TEST(MissionHudFeedback, HitMarkerAndKillConfirmationTellHitsHeadShotsAndKills) {
    struct Case {
        const char* zone;
        float damage;
        HitMarker::Kind kind;
        bool killed, badge;
    };
    // Damage of 10 leaves the soldier alive and 500 kills him. A deadly head shot is marked as a
    // kill, not as a head shot, so only the badge tells the last two rows apart.
    const Case cases[] = {
        {"Body", 10, HitMarker::Kind::Hit, false, false},
        {"Head", 10, HitMarker::Kind::HeadShot, false, false},
        {"Body", 500, HitMarker::Kind::Kill, true, false},
        {"Head", 500, HitMarker::Kind::Kill, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.damage));
        StillMission mission;
        // The result is empty while no marker is up and otherwise compares equal to the kind on
        // display.
        EXPECT_FALSE(mission.marker().showing());
        mission.hit(c.zone, c.damage);
        EXPECT_EQ(mission.marker().showing(), c.kind);
        EXPECT_EQ(mission.shown("KillConfirmation"), c.killed);
        if (c.killed) {
            EXPECT_EQ(mission.run.find(std::string(Feedback) + "KillConfirmation/KillText")
                          .get<Text>()
                          ->text,
                      "+1");
            EXPECT_EQ(mission.shown("KillConfirmation/HeadShotBadge"), c.badge);
        }
        // The same wait serves all the rows, so the markers of plain hits and head shots must be
        // gone by then as well.
        mission.run.runFor(HitMarker::KillSeconds + 0.1);
        EXPECT_FALSE(mission.marker().showing());
    }
}

TEST(MissionHudFeedback, KillsInQuickSuccessionAddUp) {
    StillMission mission;
    mission.hit("Body", 500);
    // The second kill needs another soldier, whom hit() cannot reach, and it comes one frame after
    // the first, while the first count is still showing.
    mission.run.find("levels[0]/Squad1/Soldier2/Body").get<EnemyHitZone>()->ApplyDamage(500);
    mission.run.runFor(0.2);
    EXPECT_EQ(
        mission.run.find(std::string(Feedback) + "KillConfirmation/KillText").get<Text>()->text,
        "+2");
}

// The shooter's side from the player's view lights the arc on that edge; one between two
// edges lights both.
TEST(MissionHudFeedback, DamageArcsPointAtTheShooter) {
    using D = DamageIndicator;
    struct Case {
        glm::vec3 shooter;  // the player looks along -z from the origin, right is +x
        bool front, right, behind, left;
    };
    // The fourth shooter stands 3 units higher and still lights the left arc alone, so height does
    // not change the side. The last one is 45 degrees to the left of straight ahead, where both
    // neighbouring edges must reach the threshold.
    const Case cases[] = {
        {{0, 0, -10}, true, false, false, false},  {{10, 0, 0}, false, true, false, false},
        {{0, 0, 10}, false, false, true, false},   {{-10, 3, 0}, false, false, false, true},
        {{-10, 0, -10}, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shooter.x) + " " + std::to_string(c.shooter.z));
        // The view direction comes first, then the player's position, then the shooter's. The
        // bearing becomes one weight per edge, and an arc counts as lit from ArcThreshold upwards.
        const auto weights =
            D::edgeWeights(D::bearingDegrees({0, 0, -1}, glm::vec3(0.0f), c.shooter));
        EXPECT_EQ(weights[D::Front] >= D::ArcThreshold, c.front);
        EXPECT_EQ(weights[D::Right] >= D::ArcThreshold, c.right);
        EXPECT_EQ(weights[D::Behind] >= D::ArcThreshold, c.behind);
        EXPECT_EQ(weights[D::Left] >= D::ArcThreshold, c.left);
    }
}

// In the mission: a shot from the left lights the left arc and flashes the screen; a hit
// from nobody known flashes without an arc; both fade.
TEST(MissionHudFeedback, AHitTakenFlashesAndShowsItsSide) {
    StillMission mission;
    FirstPersonPlayer& player = mission.run.player();
    const glm::vec3 forward = player.forward();
    // Up crossed with forward gives left: a player looking along (0, 0, -1) gets (-1, 0, 0).
    // Deriving it from the actual view keeps the test independent of how the mission places the
    // player.
    const glm::vec3 left = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    const std::string arcs = "fpsUICanvasPanel/DamageOverlays/DamageDirection/";
    player.ApplyDamage(5.0f, player.position() + 12.0f * left);
    mission.run.runFor(MissionRun::Frame);
    EXPECT_TRUE(mission.run.activeInScene("fpsUICanvasPanel/DamageOverlays/DamageFlash"));
    EXPECT_TRUE(mission.run.activeInScene(arcs + "Left"));
    EXPECT_FALSE(mission.run.activeInScene(arcs + "Right"));
    EXPECT_FALSE(mission.run.activeInScene(arcs + "Front"));
    // The first hit must have faded completely, or its arc would spoil the check after the second
    // hit.
    mission.run.runFor(DamageIndicator::ArcSeconds + 0.1);
    EXPECT_FALSE(mission.run.activeInScene(arcs + "Left"));
    EXPECT_FALSE(mission.run.activeInScene("fpsUICanvasPanel/DamageOverlays/DamageFlash"));

    // Without a position there is no bearing to show, so only the flash may appear.
    player.ApplyDamage(5.0f);
    mission.run.runFor(MissionRun::Frame);
    EXPECT_TRUE(mission.run.activeInScene("fpsUICanvasPanel/DamageOverlays/DamageFlash"));
    EXPECT_FALSE(mission.run.activeInScene(arcs + "Left"));
}

// A well player keeps his view: the arc stays in a band along its edge; below a quarter of
// his health it reaches into the screen.
TEST(MissionHudFeedback, DamageArcsKeepToTheEdgeUntilHealthIsLow) {
    StillMission mission;
    FirstPersonPlayer& player = mission.run.player();
    const glm::vec3 forward = player.forward();
    const std::string left = "fpsUICanvasPanel/DamageOverlays/DamageDirection/Left";
    const auto depth = [&] { return mission.run.find(left).get<RectTransform>()->sizeDelta.x; };
    std::vector<float> depths;  // after hits leaving 95, 35 and 15 hit points
    for (const float damage : {5.0f, 60.0f, 20.0f}) {
        player.ApplyDamage(damage,
                           player.position() + 12.0f * glm::cross(glm::vec3(0, 1, 0), forward));
        mission.run.runFor(MissionRun::Frame);
        EXPECT_TRUE(mission.run.activeInScene(left));
        depths.push_back(depth());
    }
    EXPECT_NEAR(depths[0], DamageIndicator::EdgeBandShare * depths[2], 0.5f);
    EXPECT_EQ(depths[1], depths[0]);
}

// Under 25 hit points the vignette throbs and the heart beats, faster the lower it goes.
TEST(MissionHudFeedback, LowHealthBeatsBelowAQuarter) {
    struct Case {
        float hitPoints;
        bool warned;
    };
    // The limit itself does not warn: 25 stays quiet and 24 beats. At 0 the warning is off too,
    // since it is meant for a player who is still alive.
    const Case cases[] = {
        {30.0f, false}, {25.0f, false}, {24.0f, true}, {5.0f, true}, {0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hitPoints);
        StillMission mission;
        mission.run.player().hitPoints = c.hitPoints;
        mission.run.runFor(2.0);
        EXPECT_EQ(mission.run.activeInScene("fpsUICanvasPanel/DamageOverlays/LowHealthVignette"),
                  c.warned);
        // Two beats within the two seconds show that the sound repeats instead of playing once.
        EXPECT_EQ(mission.run.playsOf(sounds::heartbeat) >= 2, c.warned);
    }
    EXPECT_LT(LowHealthWarning::beatSeconds(5.0f), LowHealthWarning::beatSeconds(20.0f));
}

// The rounds show by the fire buttons; a reload fills the ring, and a weapon with nothing
// left to load clicks when its trigger is pulled.
TEST(MissionHudFeedback, RoundsReloadRingAndEmptyClick) {
    // Rounds in the magazine come first and the reserve second, in smaller grey type. The literal
    // fixes the format here, because the mission check below builds its expected text with the
    // same function.
    EXPECT_EQ(AmmoReadout::readout(5, 35), "5<size=30><color=#c8c8c8> / 35</color></size>");
    StillMission mission;
    WeaponHandler& rifle = *mission.run.player().inventory->current();
    EXPECT_TRUE(mission.shown("rightAmmoText"));
    EXPECT_FALSE(mission.shown("crossHairAmmoText"));
    EXPECT_EQ(mission.run.find(std::string(Feedback) + "rightAmmoText").get<Text>()->text,
              AmmoReadout::readout(rifle.roundsInMagazine, rifle.ammunition));

    // A magazine that is not full gives the reload button something to load.
    rifle.roundsInMagazine = 1;
    mission.run.press("fpsUICanvasPanel/ReloadButton");
    mission.run.runFor(rifle.reloadTime / 2);
    ASSERT_TRUE(rifle.reloading());
    EXPECT_TRUE(mission.shown("ReloadRing"));
    // Halfway through the reload the fill should be near 0.5, and the wide bounds leave room for
    // whole frames and the start of the reload.
    const float fill =
        mission.run.find(std::string(Feedback) + "ReloadRing/Fill").get<Image>()->fillAmount();
    EXPECT_GT(fill, 0.3f);
    EXPECT_LT(fill, 0.7f);
    // This brings the total to one and a half reload times, well past the end.
    mission.run.runFor(rifle.reloadTime);
    EXPECT_FALSE(mission.shown("ReloadRing"));
    EXPECT_EQ(rifle.roundsInMagazine, rifle.magazineSize);

    // With the reserve empty as well, pulling the trigger can neither fire nor start a reload.
    rifle.roundsInMagazine = 0;
    rifle.ammunition = 0;
    mission.run.player().input.fire = true;
    mission.run.runFor(0.5);
    EXPECT_GE(mission.run.playsOf(sounds::emptyClick), 1);
}

// With auto-shoot firing an assault weapon by itself, the rounds move beside the crosshair:
// under it at the hip, off to the side of the sights while aiming.
TEST(MissionHudFeedback, RoundsFollowTheCrossHairWhileAutoShootHidesTheButtons) {
    EnemyAi::setGlobalEnabled(false);
    MissionRun run;
    SaveState record;
    record.autoShoot = 1;
    run.storeRecord(record);
    run.selectWeapon(3);
    run.startGame();
    run.runFor(0.5);
    EXPECT_FALSE(run.activeInScene(std::string(Feedback) + "rightAmmoText"));
    EXPECT_TRUE(run.activeInScene(std::string(Feedback) + "crossHairAmmoText"));
    const auto& place = *run.find(std::string(Feedback) + "crossHairAmmoText").get<RectTransform>();
    EXPECT_EQ(place.anchoredPosition, AmmoReadout::UnderCrossHair);
    run.player().input.aim = true;
    run.runFor(0.3);
    EXPECT_EQ(place.anchoredPosition, AmmoReadout::BesideSights);
    EXPECT_GT(place.anchoredPosition.x, 100.0f) << "clear of the sights";
    run.player().input.aim = false;
    run.runFor(0.3);
    EXPECT_EQ(place.anchoredPosition, AmmoReadout::UnderCrossHair);
    EnemyAi::setGlobalEnabled(true);
}

// With auto-shoot on and no fire button, aim and reload close up into the corner it held,
// under the thumb; with it shown (auto-shoot off) they stand beside it.
TEST(MissionHudFeedback, TheThumbsButtonsCloseUpWhenAutoShootHidesFire) {
    EnemyAi::setGlobalEnabled(false);
    for (const int autoShoot : {1, 0}) {
        SCOPED_TRACE(autoShoot);
        MissionRun run;
        SaveState record;
        record.autoShoot = autoShoot;
        run.storeRecord(record);
        run.selectWeapon(3);
        run.startGame();
        run.runFor(0.2);
        const std::string hud = "fpsUICanvasPanel/";
        ASSERT_EQ(run.activeInScene(hud + "rightFireButton"), autoShoot == 0);
        const auto inFromRight = [&](const char* name) {
            return -run.find(hud + name).get<RectTransform>()->anchoredPosition.x;
        };
        const float fireLeft = 130.0f + 240.0f;  // the fire button's far side from the edge
        if (autoShoot == 1) {
            EXPECT_LT(inFromRight("AimButton"), fireLeft) << "where the fire button stood";
            EXPECT_EQ(inFromRight("AimButton"), inFromRight("ReloadButton"));
            EXPECT_LT(inFromRight("ThrowGrenadeButton"), inFromRight("AimButton") + 200.0f);
        } else {
            EXPECT_GT(inFromRight("AimButton"), fireLeft) << "beside the fire button";
        }
    }
    EnemyAi::setGlobalEnabled(true);
}

TEST(MissionHudFeedback, WeaponNameShowsOnTheDrawThenGoes) {
    StillMission mission;
    const WeaponInventory& inventory = *mission.run.player().inventory;
    EXPECT_TRUE(mission.shown("WeaponNameText"));
    EXPECT_EQ(mission.run.find(std::string(Feedback) + "WeaponNameText").get<Text>()->text,
              inventory.weapons[7]._name);
    mission.run.runFor(2.0);
    EXPECT_FALSE(mission.shown("WeaponNameText"));
}

TEST(MissionHudFeedback, WeaponNameShowsAgainOnEachSwitch) {
    StillMission mission;
    mission.run.store.setInt("weaponUnlocked-2", 1);
    // The weapon was unlocked after the mission began, so the inventory has to be set up again to
    // take it in.
    mission.run.player().inventory->InitWeapons();
    // The name from the first draw must be gone before the switch, or it could pass for the new
    // one.
    mission.run.runFor(2.0);
    mission.run.press("fpsUICanvasPanel/NextWeaponButton");
    mission.run.runFor(1.0);
    const WeaponInventory& inventory = *mission.run.player().inventory;
    // Slots and weapon indexes are different numbers: slot 3 here holds weapons[2].
    ASSERT_EQ(inventory.currentSlot, 3);
    EXPECT_TRUE(mission.shown("WeaponNameText"));
    EXPECT_EQ(mission.run.find(std::string(Feedback) + "WeaponNameText").get<Text>()->text,
              inventory.weapons[2]._name);
}

// A spent gadget greys out and comes back when there is one again.
TEST(MissionHudFeedback, GadgetButtonsGreyOutAtNone) {
    StillMission mission;
    auto& look = *mission.run.find("fpsUICanvasPanel/ThrowGrenadeButton").get<GadgetButtonLook>();
    // No grenades have been stored for this mission, so the button starts out grey.
    EXPECT_TRUE(look.spent());
    mission.run.store.setInt("Grenade", 2);
    // The count was changed directly in the store, so the game is told to refresh before the frame
    // in which the button updates its look.
    mission.run.game().UpdateText();
    mission.run.runFor(MissionRun::Frame);
    EXPECT_FALSE(look.spent());
}

// Each of a hit taken, a kill and a blast is one pulse of its own; a frame with several is
// one pulse, the strongest; a frame with none asks for nothing.
TEST(MissionHudFeedback, OnePulseAFrameTheStrongestOfWhatHappened) {
    StillMission mission;
    CountingHaptics haptics;
    mission.run.engine.services().haptics = &haptics;
    const auto explode = [&mission] {
        mission.run.engine.effects().explosion(mission.run.player().position(), 1.0f,
                                               mission.run.engine.clock().gameTime());
    };
    mission.run.runFor(MissionRun::Frame);
    EXPECT_EQ(haptics.pulses(), 0);

    mission.run.player().ApplyDamage(5);
    mission.run.runFor(MissionRun::Frame);
    EXPECT_EQ(haptics.pulses(), 1);
    EXPECT_EQ(haptics.lastPulse(), HapticFeedback::HitTaken);

    mission.hit("Body", 500);
    EXPECT_EQ(haptics.pulses(), 2);
    EXPECT_EQ(haptics.lastPulse(), HapticFeedback::Kill);

    mission.run.player().ApplyDamage(5);
    explode();
    mission.run.runFor(MissionRun::Frame);
    EXPECT_EQ(haptics.pulses(), 3);
    EXPECT_EQ(haptics.lastPulse(), HapticFeedback::Blast);

    mission.run.runFor(10 * MissionRun::Frame);  // the blast still showing is not felt again
    EXPECT_EQ(haptics.pulses(), 3);
}

}  // namespace
}  // namespace mg
