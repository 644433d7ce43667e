#include <gtest/gtest.h>

#include "content/world/enemy_object.hpp"
#include "content/world/soldier_pose.hpp"
#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay_enemies/enemy_scene_fixture.hpp"
#include "platform/engine/render_shape.hpp"

namespace mg {
namespace {

const Color Olive = Color::bytes(90, 110, 60);

TEST(EnemyLook, AWalkingSoldierSwingsItsLimbsAndStopsWhenDead) {
    // A lone patrol far off, walking away from the player.
    EnemyScene scene([](Engine&, SceneObject& level) {
        addSquad(level, {30.0f, 0.0f, -30.0f}, 1, Olive,
                 {{30.0f, 0.0f, -30.0f}, {30.0f, 0.0f, -45.0f}}, 0.0f);
    });
    SceneObject& soldier = scene.find("Squad1/Soldier1");
    auto& look = *soldier.get<RenderShape>();
    const glm::vec3 start = soldier.worldPosition();
    scene.run(3.0);
    ASSERT_GT(glm::length(soldier.worldPosition() - start), 1.0f) << "it is on its way";
    EXPECT_GT(look.gaitAmount, 0.3f);
    EXPECT_LT(look.gaitAmount, 1.0f) << "walking, not running";
    const float phase = look.gaitPhase;
    scene.run(0.2);
    EXPECT_NE(look.gaitPhase, phase);

    soldier.get<EnemyHealth>()->Die();
    EXPECT_EQ(look.gaitAmount, 0.0f);
}

TEST(EnemyLook, EachShotFlashesAtTheMuzzleAndStreaksTowardThePlayer) {
    EnemyScene scene([](Engine&, SceneObject& level) {
        addSoldier(level, "Enemy", {0.0f, 0.0f, -8.0f}, 180.0f, Olive);
    });
    const auto& ai = *scene.find("Enemy").get<EnemyAi>();
    const auto& look = *scene.find("Enemy").get<RenderShape>();
    scene.run(3.0);
    ASSERT_GT(ai.shotsFired(), 0);
    EXPECT_EQ(look.muzzleFlashTime, ai.lastShotTime());

    const auto& effects = scene.engine.effects().all();
    ASSERT_FALSE(effects.empty());
    const VisualEffect& tracer = effects.back();
    EXPECT_EQ(tracer.kind, VisualEffect::Kind::Tracer);
    EXPECT_LT(tracer.position.z, -7.0f) << "from the enemy's rifle";
    // A hit ends on the player's chest, a miss passes within a metre of it.
    EXPECT_LT(glm::length(tracer.end - scene.player->position()), 1.0f);
}

// The rifle's up axis and muzzle direction in the world.
glm::vec3 rifleAxis(const SceneObject& soldier, glm::vec3 local) {
    const SceneObject& rifle = *soldier.child("Rifle");
    return glm::normalize(glm::vec3(rifle.worldMatrix() * glm::vec4(local, 0.0f)));
}

TEST(EnemyLook, AFightingSoldierRaisesHisRifleAndItsMuzzleGoesWithIt) {
    EnemyScene scene([](Engine&, SceneObject& level) {
        addSoldier(level, "Enemy", {0.0f, 0.0f, -8.0f}, 180.0f, Olive);
    });
    SceneObject& soldier = scene.find("Enemy");
    const auto& pose = *soldier.get<SoldierPose>();
    const auto& look = *soldier.get<RenderShape>();
    scene.run(0.05);
    ASSERT_TRUE(look.muzzle.has_value());
    const glm::vec3 lowered = *look.muzzle;
    EXPECT_LT(rifleAxis(soldier, {0, 0, -1}).y, -0.3f) << "on guard, pointing at the ground";

    scene.run(3.0);
    ASSERT_GT(soldier.get<EnemyAi>()->shotsFired(), 0) << "it has seen the player and fights";
    EXPECT_FLOAT_EQ(pose.raised(), 1.0f);
    EXPECT_GT(look.muzzle->y, lowered.y + 0.2f) << "the muzzle rose with the rifle";
    EXPECT_GT(look.muzzle->y, 1.3f) << "at the shoulder";
    EXPECT_NEAR(rifleAxis(soldier, {0, 0, -1}).y, 0.0f, 0.05f) << "level, at the player";
}

TEST(EnemyLook, ADeadSoldiersRifleEndsFlatOnTheGroundBesideHim) {
    EnemyScene scene([](Engine&, SceneObject& level) {
        addSoldier(level, "Enemy", {3.0f, 0.0f, -8.0f}, 180.0f, Olive);
    });
    SceneObject& soldier = scene.find("Enemy");
    scene.run(0.1);
    soldier.get<EnemyHealth>()->Die();
    scene.run(SoldierPose::DropSeconds + 0.1);
    const SceneObject& rifle = *soldier.child("Rifle");
    const glm::vec3 at = rifle.worldPosition();
    EXPECT_NEAR(at.y, 0.035f, 0.01f) << "lying on the floor";
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(3.0f, -8.0f)), 1.2f) << "beside him";
    EXPECT_NEAR(rifleAxis(soldier, {0, 0, -1}).y, 0.0f, 1e-3f) << "flat, not standing up";
    EXPECT_NEAR(rifleAxis(soldier, {0, 1, 0}).y, 0.0f, 1e-3f) << "on its side";
    EXPECT_FALSE(soldier.get<RenderShape>()->muzzle.has_value()) << "it fires no more";
}

// A pose whose body is missing (a soldier built without his shape) has nothing to move:
// it starts and runs through his death without touching the rifle or reaching for a body.
TEST(EnemyLook, APoseWithoutABodyLeavesTheRifleAlone) {
    EnemyScene scene([](Engine&, SceneObject& level) {
        addSoldier(level, "Enemy", {0.0f, 0.0f, -8.0f}, 180.0f, Olive).get<SoldierPose>()->body =
            nullptr;
    });
    SceneObject& soldier = scene.find("Enemy");
    const glm::vec3 rifleAt = soldier.child("Rifle")->transform.position;
    scene.run(0.1);
    soldier.get<EnemyHealth>()->Die();
    scene.run(SoldierPose::DropSeconds + 0.1);
    EXPECT_EQ(soldier.child("Rifle")->transform.position, rifleAt);
}

}  // namespace
}  // namespace mg
