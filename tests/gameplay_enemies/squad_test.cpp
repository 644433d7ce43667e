/*
 * Follows a squad of three through forming up, patrolling and losing its members one by one.
 * Soldiers are reached by path, and a SquadLeader counts as captain only while it is enabled. The
 * tests kill soldiers directly and check the new formation without running a frame, so the
 * handover has to be complete when Die returns.
 */
#include <gtest/gtest.h>

#include "content/world/enemy_object.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/formation_follower.hpp"
#include "gameplay/enemies/squad_leader.hpp"
#include "gameplay_enemies/enemy_scene_fixture.hpp"

namespace mg {
namespace {

// Three soldiers on a two-point route, the player far behind them.
EnemyScene squadOfThree() {
    return EnemyScene(
        [](Engine&, SceneObject& level) {
            addSquad(level, {0.0f, 0.0f, -20.0f}, 3, Color::bytes(120, 40, 40),
                     {{0.0f, 0.0f, -20.0f}, {0.0f, 0.0f, -32.0f}});
        },
        glm::vec3(0.0f, 0.0f, 45.0f));
}

// Soldiers are numbered from 1 and Soldier1 starts as captain, so formation slot i belongs to
// soldier i + 2.
SceneObject& soldier(EnemyScene& scene, int n) {
    return scene.find("Squad1/Soldier" + std::to_string(n));
}

// Null covers both a soldier without a SquadLeader and one whose component is switched off.
SquadLeader* captainOf(SceneObject& object) {
    auto* captain = object.get<SquadLeader>();
    return captain && captain->enabled() ? captain : nullptr;
}

void kill(SceneObject& object) {
    object.get<EnemyHealth>()->Die();
}

TEST(Squad, TheMemberListReachesTheCaptainBeforePlay) {
    EnemyScene scene = squadOfThree();
    SquadLeader* captain = captainOf(soldier(scene, 1));
    ASSERT_NE(captain, nullptr);
    ASSERT_EQ(captain->squadMembers.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(captain->squadMembers[i], soldier(scene, i + 2).get<FormationFollower>());
        EXPECT_EQ(captain->squadMembers[i]->leader, captain);
        EXPECT_EQ(captain->squadMembers[i]->slot, i);
    }
}

TEST(Squad, FollowersKeepTheirSlotsOnPatrol) {
    EnemyScene scene = squadOfThree();
    scene.run(6.0);
    SquadLeader& captain = *captainOf(soldier(scene, 1));
    // The route runs from z = -20 to z = -32, so passing -24 means more than 4 of its 12 units are
    // covered.
    EXPECT_LT(soldier(scene, 1).worldPosition().z, -24.0f) << "the captain walks its route";
    for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        // The slot is measured from where the captain is now, so the tolerance of 1.5 leaves room
        // for a follower trailing a moving point.
        EXPECT_LT(
            glm::distance(soldier(scene, slot + 2).worldPosition(), captain.slotPosition(slot)),
            1.5f);
    }
}

TEST(Squad, WhenTheCaptainDiesTheNextMemberTakesOver) {
    EnemyScene scene = squadOfThree();
    scene.run(1.0);
    // Read before the death: the successor must hold the same index, so the patrol goes on instead
    // of starting over.
    const int waypoint = captainOf(soldier(scene, 1))->currentWaypoint;

    kill(soldier(scene, 1));
    EXPECT_EQ(captainOf(soldier(scene, 1)), nullptr);
    SquadLeader* second = captainOf(soldier(scene, 2));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(soldier(scene, 2).get<FormationFollower>()->enabled());
    EXPECT_EQ(second->currentWaypoint, waypoint);
    EXPECT_EQ(second->patrolRoute.size(), 2u);
    // Soldier2 leaves the list on becoming captain, and Soldier3 moves up from slot 1 to slot 0.
    ASSERT_EQ(second->squadMembers.size(), 1u);
    auto* third = soldier(scene, 3).get<FormationFollower>();
    EXPECT_EQ(second->squadMembers[0], third);
    EXPECT_EQ(third->leader, second);
    EXPECT_EQ(third->slot, 0);

    // The second handover leaves a captain with nobody to lead.
    kill(soldier(scene, 2));
    SquadLeader* last = captainOf(soldier(scene, 3));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->squadMembers.empty());
    kill(soldier(scene, 3));
    // With no successor left, the scene must still run on, and each death is counted once.
    scene.run(0.5);
    EXPECT_EQ(scene.mission.kills, 3);
}

TEST(Squad, AFallenFollowerLeavesTheFormation) {
    EnemyScene scene = squadOfThree();
    kill(soldier(scene, 2));
    // The captain keeps its post here; the gap closes and Soldier3 takes slot 0.
    SquadLeader& captain = *captainOf(soldier(scene, 1));
    auto* third = soldier(scene, 3).get<FormationFollower>();
    ASSERT_EQ(captain.squadMembers.size(), 1u);
    EXPECT_EQ(captain.squadMembers[0], third);
    EXPECT_EQ(third->slot, 0);
}

}  // namespace
}  // namespace mg
