/*
 * Checks how a soldier notices the player by sight and by hearing, and what his fire then does.
 * sceneWith() places one soldier at a chosen distance and facing, with or without a wall, and ai()
 * fetches his behaviour from that scene. The tests run the scene for a while and compare the
 * soldier's state and shot counters with the player's hit points or the expected odds.
 */
#include <gtest/gtest.h>

#include "content/world/enemy_object.hpp"
#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay_enemies/enemy_scene_fixture.hpp"

namespace mg {
namespace {

constexpr float FacingThePlayer = 180.0f;  // the player stands at the origin, on +z of it
constexpr float FacingAway = 0.0f;

struct Placing {
    float distance = 15.0f;
    float facing = FacingThePlayer;
    bool wall = false;  // a wall halfway, higher than both heads
};

EnemyScene sceneWith(Placing setup) {
    return EnemyScene([setup](Engine&, SceneObject& level) {
        addSoldier(level, "Enemy", {0.0f, 0.0f, -setup.distance}, setup.facing,
                   Color::bytes(90, 110, 60));
        // At the default distance of 15 the wall stands at z = -7.5, reaches from x = -4 to 4 and
        // is 3 high.
        if (setup.wall) addWall(level, {0.0f, 1.5f, -0.5f * setup.distance}, {4.0f, 1.5f, 0.3f});
    });
}

// The reference points into the scene and must not outlive it. The scene has to hold a soldier
// named "Enemy", as sceneWith() builds it.
EnemyAi& ai(EnemyScene& scene) {
    return *scene.find("Enemy").get<EnemyAi>();
}

TEST(EnemyAi, NoticesAPlayerInViewButNotBehindAWallOrItsBack) {
    struct Case {
        const char* what;
        Placing setup;
        bool notices;
    };
    const Case cases[] = {
        {"in view", {15.0f, FacingThePlayer, false}, true},
        {"behind a wall", {15.0f, FacingThePlayer, true}, false},
        {"behind its back", {15.0f, FacingAway, false}, false},
        {"beyond its sight", {60.0f, FacingThePlayer, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyScene scene = sceneWith(c.setup);
        scene.run(1.0);
        EXPECT_EQ(ai(scene).state() == EnemyAi::State::Combat, c.notices);
        // Gunfire can also bring a soldier into Combat, so sight is checked on its own besides the
        // state.
        EXPECT_EQ(ai(scene).seesPlayer(), c.notices);
    }
}

TEST(EnemyAi, HearsGunfireWithinItsHearing) {
    struct Case {
        float distance;
        bool hears;
    };
    for (const Case c : {Case{15.0f, true}, Case{50.0f, false}}) {
        SCOPED_TRACE(c.distance);
        // Facing away, the soldier cannot see the player, so a change to Combat after noteShot()
        // comes from hearing. The check for Patrol before the shot shows that nothing else had
        // alarmed him.
        EnemyScene scene = sceneWith({c.distance, FacingAway, false});
        scene.run(0.5);
        ASSERT_EQ(ai(scene).state(), EnemyAi::State::Patrol);
        scene.player->noteShot();
        scene.run(0.5);
        EXPECT_EQ(ai(scene).state() == EnemyAi::State::Combat, c.hears);
    }
}

TEST(EnemyAi, SeeingThePlayerItFiresBurstsThatHurt) {
    EnemyScene scene = sceneWith({8.0f, FacingThePlayer, false});
    scene.run(4.0);
    EXPECT_GE(ai(scene).shotsFired(), 4);
    EXPECT_GT(ai(scene).shotsHit(), 0);
    // The hits counted must explain the whole loss: three hits leave full hit points less three
    // times the damage per shot. The test therefore does not depend on how many shots happen to
    // hit.
    EXPECT_FLOAT_EQ(scene.player->hitPoints,
                    FirstPersonPlayer::FullHitPoints -
                        static_cast<float>(ai(scene).shotsHit()) * ai(scene).tuning.damagePerShot);
}

TEST(EnemyAi, SwitchedOffNothingNoticesMovesOrFires) {
    EnemyScene scene = sceneWith({8.0f, FacingThePlayer, false});
    EnemyAi::setGlobalEnabled(false);
    const glm::vec3 start = scene.find("Enemy").worldPosition();
    scene.player->noteShot();
    scene.run(3.0);
    EXPECT_EQ(ai(scene).state(), EnemyAi::State::Patrol);
    EXPECT_EQ(ai(scene).shotsFired(), 0);
    EXPECT_EQ(scene.find("Enemy").worldPosition(), start);
    EXPECT_FLOAT_EQ(scene.player->hitPoints, FirstPersonPlayer::FullHitPoints);

    // The same scene comes to life again, which shows that the switch alone kept it quiet. It also
    // leaves the switch on for whatever test runs next.
    EnemyAi::setGlobalEnabled(true);
    scene.run(3.0);
    EXPECT_GT(ai(scene).shotsFired(), 0);
}

TEST(EnemyAi, AccuracyFallsWithDistance) {
    // With 400 shots the hit ratio strays by a standard deviation of at most 0.025, the root of
    // 0.25 / 400. The tolerance is nearly three times that, so chance rarely fails the test.
    constexpr int Shots = 400;
    constexpr float Tolerance = 0.07f;
    // Starting at 1 means that even the nearest distance must show some misses.
    float previous = 1.0f;
    for (const float distance : {5.0f, 20.0f, 35.0f}) {
        SCOPED_TRACE(distance);
        EnemyScene scene = sceneWith({distance, FacingThePlayer, false});
        EnemyAi& enemy = ai(scene);
        enemy.tuning.damagePerShot = 0.0f;     // the player must outlive the count
        enemy.tuning.engageDistance = 100.0f;  // and the enemy keep its distance
        while (enemy.shotsFired() < Shots) scene.run(1.0);
        // The scene runs a whole second at a time and may pass the 400 shots, so the ratio uses
        // the number really fired.
        const float ratio =
            static_cast<float>(enemy.shotsHit()) / static_cast<float>(enemy.shotsFired());
        EXPECT_NEAR(ratio, enemy.hitChance(distance), Tolerance);
        EXPECT_LT(ratio, previous);
        previous = ratio;
    }
}

}  // namespace
}  // namespace mg
