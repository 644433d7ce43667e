/*
 * Keeps the player's hit points and turns the control state into aiming, camera zoom and the fall
 * of a downed body. Damage enters through ApplyDamage, which calls goDown once hit points reach
 * zero; that releases the rotation, and onFrame then tips the body a little each frame. Freezing
 * the rotation or restoring hit points ends the tipping and resets the lean.
 */
#include "gameplay/player/first_person_player.hpp"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "gameplay/mission_hooks.hpp"
#include "gameplay/physics/world_pose.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

constexpr int FlatDamageFromLevel = 30;  // levels above this hurt more
constexpr float FlatDamageStep = 0.1f;
constexpr float TipAngle = 75.0f;   // degrees a downed body leans over
constexpr float TipSpeed = 120.0f;  // degrees per second

}  // namespace

// Looks first for an active root object with the expected name that is not about to be destroyed,
// and searches the whole engine only when none carries a player.
FirstPersonPlayer* FirstPersonPlayer::find(const Engine& engine) {
    for (const auto& root : engine.roots())
        if (root->name == ObjectName && root->activeInScene() && !root->destroyPending())
            if (auto* player = root->get<FirstPersonPlayer>()) return player;
    return engine.findFirst<FirstPersonPlayer>();
}

void FirstPersonPlayer::onCreate() {
    if (!camera) camera = object().child(CameraName);
}

bool FirstPersonPlayer::aiming() const {
    if (!input.aim || dead() || !inventory || inventory->switching()) return false;
    const WeaponHandler* weapon = inventory->current();
    return weapon && !weapon->unarmed;
}

// Level 30 adds nothing, while levels 31 and 50 both add 0.1.
float FirstPersonPlayer::damageByLevel(int level) {
    return level > FlatDamageFromLevel ? FlatDamageStep : 0.0f;
}

void FirstPersonPlayer::ApplyDamage(float amount, std::optional<glm::vec3> from) {
    if (MissionHooks* hooks = MissionHooks::live()) hooks->UpdateText();
    lastHit = {engine().clock().gameTime(), from};
    amount += damageByLevel(Prefs::getInt(keys::currentLevel));
    hitPoints -= amount;
    if (dead()) goDown();
    // A second refresh so the HUD shows the hit points left after this hit at once.
    if (MissionHooks* hooks = MissionHooks::live()) hooks->UpdateText();
}

void FirstPersonPlayer::goDown() {
    if (look) look->setEnabled(false);
    rotationFrozen = false;
    // Clears held controls, so a fire or move flag set before the fall does not stay on.
    input = PlayerInput{};
}

glm::vec3 FirstPersonPlayer::position() const {
    const SceneObject& self = object();
    // Without a parent the local position is already the world position, so the chain walk is
    // skipped.
    return self.parent() ? WorldPose::of(self).position : self.transform.position;
}

glm::vec3 FirstPersonPlayer::eyePosition() const {
    return position() + glm::vec3(0.0f, EyeHeight, 0.0f);
}

glm::vec3 FirstPersonPlayer::forward() const {
    return WorldPose::of(camera ? *camera : object()).forward();
}

void FirstPersonPlayer::noteShot() {
    lastShot = engine().clock().gameTime();
}

void FirstPersonPlayer::onFrame() {
    const bool aimingNow = aiming();
    if (engine().activeScene() != scenes::tutorial)
        if (MissionHooks* hooks = MissionHooks::live()) {
            if (aimingNow)
                hooks->ShowScope();
            else
                hooks->HideScope();
        }

    if (camera)
        if (auto* view = camera->get<Camera>()) {
            const WeaponHandler* weapon = inventory ? inventory->current() : nullptr;
            view->fieldOfView =
                aimingNow && weapon ? weapon->zoomedFieldOfView : WeaponHandler::DefaultFieldOfView;
        }

    // A downed body that is free to turn leans over until it lies against the ground.
    if (dead() && !rotationFrozen) {
        // Rebuilding the upright rotation from the look angle keeps the lean of earlier frames
        // from adding up.
        const glm::quat upright =
            look ? glm::angleAxis(glm::radians(look->horizontalAngle), glm::vec3(0.0f, 1.0f, 0.0f))
                 : object().transform.rotation;
        // A frame of 1/60 second adds 2 degrees, so the full 75 take about 0.625 seconds.
        tipped = std::min(TipAngle,
                          tipped + TipSpeed * static_cast<float>(engine().clock().frameDelta()));
        // The lean is applied on the right, about the body's own z axis, so it tips sideways
        // whichever way it faces.
        object().transform.rotation =
            upright * glm::angleAxis(glm::radians(tipped), glm::vec3(0.0f, 0.0f, 1.0f));
    } else {
        tipped = 0.0f;
    }
}

}  // namespace mg
