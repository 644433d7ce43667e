/*
 * Checks the grenade's falloff curve, how one blast is shared among enemies, and the flight from
 * throw to explosion. Expected damage is worked out from the grenade's own constants, so tuning
 * them does not break the blast test, although the distances laid out in it still have to suit the
 * radii. One test calls Explode directly to place the blast exactly; the other lets the fuse run
 * out.
 */
#include <gtest/gtest.h>

#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/thrown_grenade.hpp"
#include "player_scene_fixture.hpp"

namespace mg::test {
namespace {

constexpr float Full = 1000.0f;  // enough to survive any blast, so the damage can be read

// Distance is measured to the zone's surface, not its centre, and the multiplier is that of the
// zone that takes the hit.
float blastDamage(float distance, float multiplier) {
    return ThrownGrenade::MaxDamage * ThrownGrenade::falloff(distance) * multiplier;
}

TEST(ThrownGrenade, TheBlastIsWholeUpToTheKillRadiusThenFadesToTheEdge) {
    const struct {
        float distance;
        // Full damage still holds exactly at the kill radius, half is left at 4.75, and the share
        // stays at zero from the blast radius outwards instead of going negative.
        float share;
    } cases[] = {{0.0f, 1.0f},
                 {ThrownGrenade::KillRadius, 1.0f},
                 {4.75f, 0.5f},
                 {ThrownGrenade::BlastRadius, 0.0f},
                 {9.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ThrownGrenade::falloff(c.distance), c.share) << c.distance;
    // Uses the limb factor, so a grenade at the edge of the kill radius kills even if a limb is
    // the nearest zone.
    EXPECT_GE(blastDamage(ThrownGrenade::KillRadius, EnemyHitZone::LimbMultiplier),
              EnemyHealth::FullHitPoints)
        << "a grenade at a soldier's feet brings him down";
}

TEST(ThrownGrenade, EachEnemyTakesTheBlastOnceThroughItsNearestZone) {
    PlayerScene scene;
    EnemyHealth* twoZones = nullptr;
    EnemyHealth* far = nullptr;
    EnemyHealth* outside = nullptr;
    EnemyHealth* behindWall = nullptr;
    const glm::vec3 blast{10.0f, 0.5f, 0.0f};
    scene.start([&](Engine& e) {
        // Zones are boxes 0.6 wide: a zone centred d away is d - 0.3 from the blast.
        twoZones = &PlayerScene::enemy(e, blast + glm::vec3(0.0f, 0.0f, 2.3f), 1.0f, Full);
        // The second zone has the higher factor but lies further off, so picking the strongest
        // zone, or adding both, would give a different result.
        PlayerScene::addZone(*twoZones, {0.0f, 0.0f, 2.0f}, 2.0f);
        far = &PlayerScene::enemy(e, blast + glm::vec3(5.3f, 0.0f, 0.0f), 0.75f, Full);
        outside = &PlayerScene::enemy(e, blast + glm::vec3(-9.0f, 0.0f, 0.0f), 1.0f, Full);
        // Its near face is 4.0 from the blast, close enough to be hurt, so only the wall standing
        // 2.0 away can explain its full health.
        behindWall = &PlayerScene::enemy(e, blast + glm::vec3(0.0f, 0.0f, -4.3f), 1.0f, Full);
        PlayerScene::wall(e, blast + glm::vec3(0.0f, 1.0f, -2.0f), {3.0f, 3.0f, 0.3f});
    });
    SceneObject& grenade = ThrownGrenade::spawn(scene.engine, blast, glm::vec3(0.0f));
    grenade.get<ThrownGrenade>()->Explode();
    // One frame lets the exploded grenade leave the scene before it is looked up.
    scene.frames(1);

    EXPECT_FLOAT_EQ(twoZones->hitPoints, Full - blastDamage(2.0f, 1.0f))
        << "the body zone 2.0 away, not the head zone 4.0 away";
    EXPECT_FLOAT_EQ(far->hitPoints, Full - blastDamage(5.0f, 0.75f));
    EXPECT_FLOAT_EQ(outside->hitPoints, Full);
    EXPECT_FLOAT_EQ(behindWall->hitPoints, Full);
    EXPECT_EQ(scene.hooks.headShots, 0) << "a blast is not a head shot";
    EXPECT_FALSE(scene.engine.find("thrownGrenade"));
    EXPECT_FLOAT_EQ(scene.player->hitPoints, FirstPersonPlayer::FullHitPoints)
        << "the player stands 10 away, beyond the blast";
}

TEST(ThrownGrenade, FallsBouncesAndExplodesAfterItsFuseHurtingAPlayerNearby) {
    PlayerScene scene;
    scene.start();
    // Dropped without speed from a height of 3, 2 to the side of the player, so it lands close by.
    SceneObject& grenade =
        ThrownGrenade::spawn(scene.engine, {2.0f, 3.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    scene.run(1.5);
    EXPECT_NEAR(grenade.transform.position.y, ThrownGrenade::Radius, 0.05f)
        << "it has come to rest on the floor";
    // Runs the rest of the fuse and a little more, counting the 1.5 seconds already spent.
    scene.run(ThrownGrenade::Fuse - 1.5 + 0.05);
    EXPECT_FALSE(scene.engine.find("thrownGrenade"));
    // Hurt but alive: the blast reaches the player without killing at this distance.
    EXPECT_LT(scene.player->hitPoints, FirstPersonPlayer::FullHitPoints);
    EXPECT_GT(scene.player->hitPoints, 0.0f);
    EXPECT_EQ(scene.hooks.count("UpdateText"), 2) << "one damage entry: a refresh before and after";
}

}  // namespace
}  // namespace mg::test
