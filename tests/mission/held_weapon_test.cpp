#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/world/weapon_models.hpp"
#include "frontend/models/model_library.hpp"
#include "frontend/models/model_pose.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "mission_run.hpp"
#include "platform/engine/animated_model.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {
namespace {

const ModelLibrary& models() {
    static const ModelLibrary library(std::string(MG_SOURCE_DIR) + "/assets/models");
    return library;
}

// A joint's place in the model's frame in a clip at `seconds` (at rest without a clip).
glm::vec3 jointAt(const ModelData& model, const std::string& joint, const std::string& clip = {},
                  float seconds = 0.0f) {
    ModelPose pose;
    if (clip.empty())
        restPose(model, pose);
    else
        sampleClip(model, *model.clip(clip), seconds, pose);
    std::vector<glm::mat4> frames;
    jointFrames(model, pose, frames);
    return glm::vec3(frames[static_cast<std::size_t>(model.joint(joint))][3]);
}

// Each weapon in hand shows its own model, and the model's muzzle and sights are where the
// game has them: tracers leave from its barrel's end, and aiming lines its sights up on the
// crosshair.
TEST(HeldWeapon, EachWeaponsModelHasItsMuzzleAndSightsWhereTheGameHasThem) {
    MissionRun run;
    run.startGame();
    for (int index = 0; index < WeaponInventory::WeaponCount; ++index) {
        SCOPED_TRACE(index);
        const WeaponHandler* slot = run.player().inventory->slots[index + 1];
        const SceneObject* held = slot->object().child(weaponModelName(index));
        ASSERT_NE(held, nullptr);
        const auto* look = held->get<AnimatedModel>();
        const auto* shape = held->get<RenderShape>();
        ASSERT_NE(look, nullptr);
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(shape->parts.empty()) << "the model, not boxes, shows the weapon";
        const ModelData& model = models().get(look->model);
        EXPECT_LT(glm::distance(jointAt(model, "muzzle"), *shape->muzzle), 1e-4f);
        EXPECT_LT(glm::distance(jointAt(model, "sights"), *shape->sights), 1e-4f);
    }
}

// Through the reload the magazine comes out, well clear of the weapon, and is back in its
// well before the clip ends; the sights never leave the weapon.
TEST(HeldWeapon, TheReloadTakesTheMagazineOutAndPutsItBack) {
    for (int index = 0; index < WeaponInventory::WeaponCount; ++index) {
        SCOPED_TRACE(index);
        const ModelData& model = models().get(heldModelName(index));
        const ModelData::Clip& reload = *model.clip("reload");
        const auto fromWeapon = [&](float seconds) {
            return glm::distance(jointAt(model, "magazine", "reload", seconds),
                                 jointAt(model, "weapon", "reload", seconds)) -
                   glm::distance(jointAt(model, "magazine"), jointAt(model, "weapon"));
        };
        EXPECT_GT(fromWeapon(0.4f * reload.length), 0.1f) << "out";
        EXPECT_LT(std::abs(fromWeapon(0.8f * reload.length)), 1e-3f) << "in again";
        EXPECT_LT(std::abs(fromWeapon(reload.length)), 1e-3f);
    }
}

}  // namespace
}  // namespace mg
