/*
 * Checks what a player sees when weapons fire, enemies are hit and grenades explode. The shot
 * tests raise a rifle through raiseRifle, call Fire, Reload or set the aim input by hand, and then
 * read the engine's effect list or the state of the model in hand. Flashes and clips are judged
 * against the engine's game clock, so how many frames a test runs between an action and its check
 * matters.
 */
#include <gtest/gtest.h>

#include "content/world/held_weapon_animation.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/thrown_grenade.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/engine/animated_model.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "player_scene_fixture.hpp"

namespace mg::test {
namespace {

constexpr int Rifle = 3;

// The scene with a rifle raised and steady (no spread, no recoil on the view), auto-shoot
// off so that only the test pulls the trigger.
WeaponHandler& raiseRifle(PlayerScene& scene, const PlayerScene::Extra& extra) {
    // The save record and preferences are filled in before start, so the player is built and runs
    // its first frame with them in place.
    scene.save.state.autoShoot = 0;
    Prefs::setInt(keys::weaponUnlockedKey(Rifle), 1);
    Prefs::setInt(keys::selectedWeaponIndex, Rifle);
    scene.start(extra);
    // Slots lie one above the index used in the preferences, so weapon 3 sits in slot 4.
    WeaponHandler& rifle = scene.slot(Rifle + 1);
    // Waits out the whole switch, with 0.1 s to spare, before the rifle is handed to the test.
    scene.run(WeaponInventory::LowerTime + WeaponInventory::RaiseTime + 0.1);
    // Cleared last, on the handler itself, so that a shot follows the view exactly and its end can
    // be checked to 0.02.
    rifle.spread = rifle.kickUp = rifle.kickSide = rifle.climbSide = 0.0f;
    return rifle;
}

// The weapon needs a model among its children, since the result is dereferenced at once.
RenderShape& model(WeaponHandler& weapon) {
    return *weapon.object().getInChildren<RenderShape>();
}

// Keeps the order of the effect list, so a test can require the tracer to come before the mark it
// leaves.
std::vector<VisualEffect::Kind> kinds(const Engine& engine) {
    std::vector<VisualEffect::Kind> found;
    for (const VisualEffect& e : engine.effects().all()) found.push_back(e.kind);
    return found;
}

TEST(ShotEffects, EachShotFlashesStreaksAndMarksWhereItLands) {
    using Kind = VisualEffect::Kind;
    struct Case {
        const char* what;
        bool wall, enemy;
        std::vector<Kind> effects;
        float endZ;  // where the tracer ends
    };
    // The wall is 0.2 thick around z = -10, so its near face is at -9.9; the enemy's zone reaches
    // 0.3 forward, to -9.7. An endZ of 0 means nothing is hit.
    const Case cases[] = {
        {"a wall ahead", true, false, {Kind::Tracer, Kind::Impact}, -9.9f},
        {"an enemy ahead", false, true, {Kind::Tracer, Kind::HitPuff}, -9.7f},
        {"nothing in range", false, false, {Kind::Tracer}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerScene scene;
        // The callback runs inside start, once the player is in place, so the eye height is known
        // and the enemy's zone can be put right on the line of fire.
        WeaponHandler& rifle = raiseRifle(scene, [&](Engine& e) {
            if (c.wall) PlayerScene::wall(e, {0.0f, 1.6f, -10.0f}, {6.0f, 6.0f, 0.2f});
            if (c.enemy) PlayerScene::enemy(e, {0.0f, scene.player->eyePosition().y, -10.0f});
        });
        // Empties the list after the raise, so its first entry is this shot's tracer.
        scene.engine.effects().clear();
        rifle.Fire();
        ASSERT_EQ(rifle.shotsFired(), 1);

        EXPECT_EQ(kinds(scene.engine), c.effects);
        const VisualEffect& tracer = scene.engine.effects().all().front();
        // With nothing hit, the tracer runs the weapon's full range from the eye along -z.
        const float end = c.endZ != 0.0f ? c.endZ : scene.player->eyePosition().z - rifle.range;
        EXPECT_NEAR(tracer.end.z, end, 0.02f);
        // It leaves from the muzzle of the model in hand, ahead of the eye and below it.
        EXPECT_LT(tracer.position.z, scene.player->eyePosition().z - 0.3f);
        EXPECT_LT(tracer.position.y, scene.player->eyePosition().y);
        if (c.wall) {
            // The impact is the last effect, and the shooter stands on the +z side of the wall, so
            // its normal should be close to +z.
            EXPECT_GT(scene.engine.effects().all().back().normal.z, 0.9f) << "facing the shooter";
        }
        // No frame has run since Fire, so the flash is looked up at the very time of the shot.
        EXPECT_TRUE(model(rifle).muzzleFlashShownAt(scene.engine.clock().gameTime()));
    }
}

// The model in hand shows the shot and the reload by its own clips: the kick at each shot,
// the reload over the weapon's reload time, so that its magazine is out and in again by the
// time the rounds are; the handler's pose stays on the aim alone.
TEST(ShotEffects, TheModelInHandKicksAtAShotAndReloadsOverTheReloadTime) {
    PlayerScene scene;
    WeaponHandler& rifle = raiseRifle(scene, {});
    const RenderShape& look = model(rifle);
    const AnimatedModel& clips = *look.object().get<AnimatedModel>();
    EXPECT_EQ(clips.playing().clip, "idle");

    rifle.Fire();
    scene.frames(1);
    EXPECT_EQ(clips.playing().clip, "fire");
    rifle.Fire();  // held down: each shot kicks again
    // Waits just over one firing interval, so the next Fire is not held back by the one before it.
    scene.run(rifle.fireRate + 0.02);
    rifle.Fire();
    scene.frames(1);
    EXPECT_EQ(clips.playing().clip, "fire");
    // A fresh start time proves that the clip was restarted: one still running from an earlier
    // shot would have begun more than a firing interval ago. The bound of 0.02 s is a little over
    // one frame.
    EXPECT_LE(scene.engine.clock().gameTime() - clips.playing().start, 0.02);
    EXPECT_EQ(look.poseOffset, glm::vec3(0.0f));
    scene.run(HeldWeaponAnimation::ShotClipSeconds + 0.1);
    EXPECT_EQ(clips.playing().clip, "idle");

    // An empty magazine and exactly one magazine in reserve give the reload rounds to move.
    rifle.roundsInMagazine = 0;
    rifle.ammunition = rifle.magazineSize;
    rifle.Reload();
    scene.run(0.5 * rifle.reloadTime);
    EXPECT_EQ(clips.playing().clip, "reload");
    EXPECT_FALSE(clips.playing().loop);
    // Speed times reload time must equal the clip's length: a reload twice as long as the clip
    // plays it at speed 0.5.
    EXPECT_NEAR(clips.playing().speed * rifle.reloadTime, HeldWeaponAnimation::ReloadClipSeconds,
                1e-4f)
        << "the clip ends with the reload";
    EXPECT_EQ(look.poseOffset, glm::vec3(0.0f));
    // Runs the second half of the reload plus three frames, after which both the handler and the
    // clip must be done.
    scene.run(0.5 * rifle.reloadTime + 0.05);
    EXPECT_FALSE(rifle.reloading());
    EXPECT_EQ(clips.playing().clip, "idle");
}

TEST(ShotEffects, AimingBringsTheSightsToTheEyeOverAShortBlendAndBack) {
    PlayerScene scene;
    WeaponHandler& rifle = raiseRifle(scene, {});
    RenderShape& look = model(rifle);
    ASSERT_TRUE(look.sights.has_value());
    // The offset that brings the sights to the local origin, where the eye is. A model at (0.2,
    // -0.2, -0.5) with sights at (0, 0.1, 0) would need (-0.2, 0.1, 0.5).
    const glm::vec3 aimed = -(look.object().transform.position + *look.sights);

    scene.player->input.aim = true;
    // Three frames are 0.05 s, enough to start the blend but not to cover half of the way.
    scene.frames(3);
    const glm::vec3 partway = look.poseOffset;
    EXPECT_GT(glm::length(partway), 0.0f) << "on its way";
    EXPECT_LT(glm::length(partway), 0.5f * glm::length(aimed)) << "not there at once";
    scene.run(0.3);
    EXPECT_NEAR(glm::distance(look.poseOffset, aimed), 0.0f, 1e-5f);
    // The sights then lie on the line of sight, straight ahead of the eye.
    const glm::vec3 sight = look.object().transform.position + look.poseOffset + *look.sights;
    EXPECT_NEAR(glm::length(sight), 0.0f, 1e-5f);
    // Aiming moves only the model; the handler keeps the player's own direction.
    EXPECT_EQ(rifle.forward(), scene.player->forward()) << "shots still go along the sights";

    scene.player->input.aim = false;
    scene.run(0.3);
    // Compared exactly, so the blend has to end on zero and not merely come near it.
    EXPECT_EQ(look.poseOffset, glm::vec3(0.0f)) << "back at the hip";
}

TEST(ShotEffects, AHitZoneFlashesItsEnemyByWhereItWasHit) {
    struct Case {
        float multiplier;
        Color color;
        float strength;
    };
    // The zone's multiplier picks the flash: near white at full strength for the head, red for
    // body and limbs, weaker on a limb.
    const Case cases[] = {
        {EnemyHitZone::HeadMultiplier, {1.0f, 1.0f, 0.9f, 1.0f}, 1.0f},
        {EnemyHitZone::BodyMultiplier, {1.0f, 0.15f, 0.1f, 1.0f}, 0.8f},
        {EnemyHitZone::LimbMultiplier, {1.0f, 0.15f, 0.1f, 1.0f}, 0.55f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        PlayerScene scene;
        EnemyHealth* enemy = nullptr;
        scene.start([&](Engine& e) { enemy = &PlayerScene::enemy(e, {0, 1, -5}, c.multiplier); });
        // The enemy built by the fixture has no model, so one is added before the hit to have
        // something to flash.
        auto& look = enemy->object().add<RenderShape>();
        // One point of damage leaves the enemy alive at any of these multipliers, so the flash is
        // seen without a death.
        enemy->object().getInChildren<EnemyHitZone>()->ApplyDamage(1.0f);
        const double now = scene.engine.clock().gameTime();
        EXPECT_EQ(look.flashColor, c.color);
        EXPECT_FLOAT_EQ(look.flashAt(now), c.strength);
        // Just past the flash's length the strength must be exactly 0.
        scene.run(RenderShape::FlashSeconds + 0.02);
        EXPECT_EQ(look.flashAt(scene.engine.clock().gameTime()), 0.0f);
    }
}

TEST(ShotEffects, AGrenadeExplodesIntoAFireballWhereItLies) {
    PlayerScene scene;
    scene.start();
    SceneObject& grenade = ThrownGrenade::spawn(scene.engine, {4.0f, 0.5f, -3.0f}, glm::vec3(0.0f));
    // Exploded before another frame runs, so the grenade has had no time to move and the position
    // can be compared exactly.
    grenade.get<ThrownGrenade>()->Explode();
    // Nothing has been fired in this scene, so the explosion must be the only effect.
    ASSERT_EQ(kinds(scene.engine), std::vector{VisualEffect::Kind::Explosion});
    EXPECT_EQ(scene.engine.effects().all()[0].position, glm::vec3(4.0f, 0.5f, -3.0f));
}

}  // namespace
}  // namespace mg::test
