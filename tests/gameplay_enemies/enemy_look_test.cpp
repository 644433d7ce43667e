#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "content/world/enemy_object.hpp"
#include "content/world/soldier_animation.hpp"
#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay_enemies/enemy_scene_fixture.hpp"
#include "platform/engine/animated_model.hpp"
#include "platform/engine/render_shape.hpp"

namespace mg {
namespace {

const Color Olive = Color::bytes(90, 110, 60);

TEST(EnemyLook, AWalkingSoldierSwingsItsLimbsAndStopsWhenDead) {
    // A lone patrol far off, walking away from the player.
    EnemyScene scene([](Engine&, SceneObject& level) {
        // A squad of one, about 42 m from the origin, with a second patrol point 15 m further off,
        // so it keeps walking and does not turn to fight.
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
    // Copied before the next run, since look is a reference and its phase moves on with the walk.
    const float phase = look.gaitPhase;
    scene.run(0.2);
    EXPECT_NE(look.gaitPhase, phase);

    soldier.get<EnemyHealth>()->Die();
    // No frame runs after Die(), so the death itself has to stop the gait; otherwise the body
    // would keep its stride.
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
    // Exact equality is meant: the flash carries the time of the last shot itself, not a time
    // taken later in the frame.
    EXPECT_EQ(look.muzzleFlashTime, ai.lastShotTime());

    const auto& effects = scene.engine.effects().all();
    ASSERT_FALSE(effects.empty());
    // Takes the newest effect, so the tracer has to be the last one a shot adds.
    const VisualEffect& tracer = effects.back();
    EXPECT_EQ(tracer.kind, VisualEffect::Kind::Tracer);
    // The enemy stands at z = -8, so the streak starts less than a metre in front of him.
    EXPECT_LT(tracer.position.z, -7.0f) << "from the enemy's rifle";
    // A hit ends on the player's chest, a miss passes within a metre of it.
    EXPECT_LT(glm::length(tracer.end - scene.player->position()), 1.0f);
}

// The soldier's model is for the eye: where his muzzle is drawn, or whether he has one at all,
// changes neither when he fires nor what his shots do to the player.
TEST(EnemyLook, HisShotsDoTheSameWhereverTheModelHoldsTheMuzzle) {
    struct Outcome {
        int shots;
        float playerHitPoints;
        bool operator==(const Outcome&) const = default;
    };
    const auto fight = [](const std::optional<glm::vec3>& muzzle) {
        EnemyScene scene([](Engine&, SceneObject& level) {
            addSoldier(level, "Enemy", {0.0f, 0.0f, -8.0f}, 180.0f, Olive);
        });
        scene.engine.random().seed(7);
        auto& look = *scene.find("Enemy").get<RenderShape>();
        scene.run(0.05);
        for (int i = 0; i < 200; ++i) {
            look.muzzle = muzzle;  // held against the animation's own choice every step
            scene.run(0.02);
        }
        return Outcome{scene.find("Enemy").get<EnemyAi>()->shotsFired(), scene.player->hitPoints};
    };
    const Outcome shouldered = fight(SoldierAnimation::ShoulderedMuzzle);
    ASSERT_GT(shouldered.shots, 0);
    EXPECT_LT(shouldered.playerHitPoints, FirstPersonPlayer::FullHitPoints) << "some shots hit";
    EXPECT_EQ(fight(glm::vec3(0.9f, 0.2f, 0.5f)), shouldered) << "a muzzle at his hip";
    EXPECT_EQ(fight(std::nullopt), shouldered) << "no muzzle at all";
}

TEST(EnemyLook, AFightingSoldierAimsAndKicksAtEachShotFromHisShoulder) {
    EnemyScene scene([](Engine&, SceneObject& level) {
        addSoldier(level, "Enemy", {0.0f, 0.0f, -8.0f}, 180.0f, Olive);
    });
    SceneObject& soldier = scene.find("Enemy");
    const auto& model = *soldier.get<AnimatedModel>();
    const auto& look = *soldier.get<RenderShape>();
    scene.run(0.05);
    EXPECT_EQ(model.playing().clip, "idle") << "on guard";
    EXPECT_EQ(model.model, "soldier");

    scene.run(3.0);
    ASSERT_GT(soldier.get<EnemyAi>()->shotsFired(), 0) << "it has seen the player and fights";
    EXPECT_TRUE(model.playing().clip == "aim" || model.playing().clip == "fire")
        << model.playing().clip;
    ASSERT_TRUE(look.muzzle.has_value());
    EXPECT_GT(look.muzzle->y, 1.3f) << "at the shoulder";
    // The next shot starts the kick again from its beginning.
    const double shot = soldier.get<EnemyAi>()->lastShotTime();
    while (soldier.get<EnemyAi>()->lastShotTime() == shot) scene.run(0.02);
    EXPECT_EQ(model.playing().clip, "fire");
    EXPECT_LE(scene.engine.clock().gameTime() - model.playing().start, 0.05);
}

TEST(EnemyLook, AHitSoldierFlinches) {
    EnemyScene scene([](Engine&, SceneObject& level) {
        addSoldier(level, "Enemy", {0.0f, 0.0f, -30.0f}, 0.0f, Olive);
    });
    scene.run(0.1);
    SceneObject& soldier = scene.find("Enemy");
    soldier.child("Legs")->get<EnemyHitZone>()->ApplyDamage(1.0f);
    scene.run(0.05);
    EXPECT_EQ(soldier.get<AnimatedModel>()->playing().clip, "hit");
    scene.run(SoldierAnimation::HitSeconds + 0.1);
    EXPECT_NE(soldier.get<AnimatedModel>()->playing().clip, "hit") << "and goes on";
}

// Dead, he falls by one of three deaths: his model stays upright where he stood while his
// body tips, so that the clip alone lays him down, and he fires no more.
TEST(EnemyLook, ADeadSoldierFallsByOneOfHisDeathsWhereHeStood) {
    EnemyScene scene([](Engine&, SceneObject& level) {
        for (int i = 0; i < 6; ++i)
            addSoldier(level, "Enemy" + std::to_string(i), {3.0f + 0.37f * float(i), 0.0f, -8.0f},
                       180.0f, Olive);
    });
    scene.run(0.1);
    std::set<std::string> deaths;
    for (int i = 0; i < 6; ++i) {
        SceneObject& soldier = scene.find("Enemy" + std::to_string(i));
        const glm::mat4 standing = soldier.worldMatrix();
        soldier.get<EnemyHealth>()->Die();
        scene.run(2.0);
        const auto& model = *soldier.get<AnimatedModel>();
        SCOPED_TRACE(model.playing().clip);
        EXPECT_TRUE(model.playing().clip.starts_with("death"));
        EXPECT_FALSE(model.playing().loop) << "he stays down";
        deaths.insert(model.playing().clip);
        const glm::mat4 drawn = soldier.worldMatrix() * model.placement;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) EXPECT_NEAR(drawn[c][r], standing[c][r], 1e-3f);
        EXPECT_FALSE(soldier.get<RenderShape>()->muzzle.has_value()) << "it fires no more";
    }
    EXPECT_GE(deaths.size(), 2u) << "not all fall the same way";
}

// An animation whose look is missing (a soldier built without his model) has nothing to
// move: it starts and runs through his death without reaching for a look.
TEST(EnemyLook, AnAnimationWithoutItsLookLeavesTheSoldierAlone) {
    EnemyScene scene([](Engine&, SceneObject& level) {
        addSoldier(level, "Enemy", {0.0f, 0.0f, -8.0f}, 180.0f, Olive)
            .get<SoldierAnimation>()
            ->look = nullptr;
    });
    SceneObject& soldier = scene.find("Enemy");
    scene.run(0.1);
    soldier.get<EnemyHealth>()->Die();
    scene.run(1.0);
    EXPECT_TRUE(soldier.get<AnimatedModel>()->playing().clip.empty());
}

}  // namespace
}  // namespace mg
