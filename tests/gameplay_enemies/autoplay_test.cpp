/*
 * Checks the autoplay bot from its parts up: the pitch of a throw against the formula of free
 * flight, the navigation grid on walls built for it, and then the whole bot in a fight with one
 * soldier. The fights go through BotAgainstOne, which puts the bot on the player and runs the
 * scene in half-second steps until a kill is counted or the time runs out.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "content/world/enemy_object.hpp"
#include "gameplay/autoplay/autoplay_bot.hpp"
#include "gameplay/autoplay/nav_grid.hpp"
#include "gameplay/autoplay/throw_arc.hpp"
#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay_enemies/enemy_scene_fixture.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {
namespace {

TEST(ThrowArc, ALowThrowLandsWhereItIsAimed) {
    constexpr float Speed = 14.0f;
    constexpr float Gravity = 9.81f;
    struct Case {
        float distance, rise;
    };
    // A level throw, one to a lower point and one to a higher point: a negative rise puts the
    // target below the start of the throw.
    for (const Case c : {Case{8.0f, 0.0f}, Case{15.0f, -1.6f}, Case{12.0f, 2.0f}}) {
        SCOPED_TRACE(c.distance);
        const auto pitch = throwPitch(c.distance, c.rise, Speed, Gravity);
        ASSERT_TRUE(pitch.has_value());
        EXPECT_LT(*pitch, 45.0f) << "the low arc";
        const float angle = glm::radians(*pitch);
        // The horizontal speed stays constant, so the distance divided by it is the flight time.
        // The height reached at that moment must be the rise asked for, which checks the angle
        // without repeating how throwPitch() finds it.
        const float flight = c.distance / (Speed * std::cos(angle));
        const float height = Speed * std::sin(angle) * flight - 0.5f * Gravity * flight * flight;
        EXPECT_NEAR(height, c.rise, 1e-3f);
    }
    // On the level the farthest throw is speed squared over gravity, 196 / 9.81 or about 20, so no
    // angle reaches 30.
    EXPECT_FALSE(throwPitch(30.0f, 0.0f, Speed, Gravity).has_value()) << "out of reach";
}

TEST(NavGrid, WalksAroundAWall) {
    // A wall across the straight way from the player to (0, 0, -10), open at x > 4.
    EnemyScene scene([](Engine&, SceneObject& level) {
        // The second vector holds half sizes: a centre at x = -6 and a half width of 10 span -16
        // to 4. The grid starts at x = -15, so there is no way round on the left and the path has
        // to take the right end.
        addWall(level, {-6.0f, 1.5f, -5.0f}, {10.0f, 1.5f, 0.3f});
    });
    NavGrid grid;
    grid.build(*scene.world, {-15.0f, -15.0f}, {15.0f, 15.0f}, 0.0f);
    EXPECT_FALSE(grid.walkable({0.0f, 0.0f, -5.0f}));
    EXPECT_TRUE(grid.walkable({0.0f, 0.0f, 0.0f}));

    std::vector<glm::vec3> path;
    ASSERT_TRUE(grid.findPath({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -10.0f}, path));
    ASSERT_FALSE(path.empty());
    // The path may end beside the exact goal, but by less than one cell.
    EXPECT_LT(glm::distance(path.back(), glm::vec3(0.0f, 0.0f, -10.0f)), NavGrid::CellSize);
    float widest = 0.0f;
    for (const glm::vec3& step : path) {
        EXPECT_TRUE(grid.walkable(step));
        widest = std::max(widest, step.x);
    }
    EXPECT_GT(widest, 4.0f) << "the path goes round the end of the wall";
}

TEST(NavGrid, NoPathIntoAClosedRoom) {
    EnemyScene scene([](Engine&, SceneObject& level) {
        // Four walls close a room around (0, 0, -10). The side walls reach 4.3 each way from z =
        // -10, so from -14.3 to -5.7, and overlap the end walls at -14 and -6 to leave no gap at
        // the corners.
        addWall(level, {0.0f, 1.5f, -14.0f}, {4.0f, 1.5f, 0.3f});
        addWall(level, {0.0f, 1.5f, -6.0f}, {4.0f, 1.5f, 0.3f});
        addWall(level, {-4.0f, 1.5f, -10.0f}, {0.3f, 1.5f, 4.3f});
        addWall(level, {4.0f, 1.5f, -10.0f}, {0.3f, 1.5f, 4.3f});
    });
    NavGrid grid;
    grid.build(*scene.world, {-15.0f, -20.0f}, {15.0f, 10.0f}, 0.0f);
    std::vector<glm::vec3> path;
    EXPECT_FALSE(grid.findPath({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -10.0f}, path));
    EXPECT_TRUE(path.empty());
}

// The game's player with the starting rifle and the bot at the controls, against one
// soldier that neither moves nor fires, so that only the bot is under test.
struct BotAgainstOne {
    explicit BotAgainstOne(glm::vec3 enemyAt, bool wall)
        : scene(
              [enemyAt, wall](Engine&, SceneObject& level) {
                  addSoldier(level, "Enemy", enemyAt, 0.0f, Color::bytes(90, 110, 60));
                  if (wall) addWall(level, {0.0f, 1.5f, -6.0f}, {6.0f, 1.5f, 0.3f});
              },
              glm::vec3(0.0f), EnemyScene::Player::Armed) {
        // The switch belongs to the class and not to this scene, so it holds for other soldiers
        // too until it is set again.
        EnemyAi::setGlobalEnabled(false);
        scene.player->object().add<AutoplayBot>();
    }
    // Plays until the enemy is dead or the time is up; the seconds it took.
    double playUpTo(double seconds) {
        // A return value equal to the limit counts as a failure, so callers ask for less than it.
        // With 10 seconds there are at most 20 steps, and a kill during the twentieth still
        // returns 10.0.
        int halves = 0;
        for (; 0.5 * halves < seconds && scene.mission.kills == 0; ++halves) scene.run(0.5);
        return 0.5 * halves;
    }

    EnemyScene scene;
};

TEST(AutoplayBot, TurnsToAnEnemyInViewAndShootsIt) {
    // Well to the side: the bot has to turn before it can fire.
    BotAgainstOne fight({-10.0f, 0.0f, -6.0f}, false);
    EXPECT_LT(fight.playUpTo(10.0), 10.0);
    EXPECT_EQ(fight.scene.mission.kills, 1);
    EXPECT_TRUE(fight.scene.find("Enemy").get<EnemyHealth>()->dead());
}

TEST(AutoplayBot, AHandThatNeverTriesForTheHeadHitsTheBody) {
    // Close in front: a head the default hand goes for.
    struct Case {
        float headShotOdds;
        bool headShots;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.headShotOdds);
        BotAgainstOne fight({0.0f, 0.0f, -6.0f}, false);
        // Set before playUpTo(), so that the whole fight is played with these odds.
        fight.scene.player->object().get<AutoplayBot>()->skill.headShotOdds = c.headShotOdds;
        EXPECT_LT(fight.playUpTo(10.0), 10.0);
        EXPECT_EQ(fight.scene.mission.kills, 1);
        // Odds of 1 must give at least one head shot and odds of 0 none at all; how many there are
        // does not matter.
        EXPECT_EQ(fight.scene.mission.headShots > 0, c.headShots);
    }
}

TEST(AutoplayBot, WalksRoundAWallForALineOfFire) {
    // The wall spans x from -6 to 6 at z = -6, across the straight line to the enemy. The limit is
    // longer than in the other fights because the bot has to walk before it can shoot.
    BotAgainstOne fight({0.0f, 0.0f, -14.0f}, true);
    const glm::vec3 start = fight.scene.player->position();
    EXPECT_LT(fight.playUpTo(40.0), 40.0);
    EXPECT_EQ(fight.scene.mission.kills, 1);
    EXPECT_GT(glm::distance(fight.scene.player->position(), start), 3.0f) << "it had to move";
}

}  // namespace
}  // namespace mg
