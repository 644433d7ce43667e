#include <gtest/gtest.h>

#include "content/enemy_object.hpp"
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

}  // namespace
}  // namespace mg
