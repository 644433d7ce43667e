#include "gameplay/enemies/enemy_ai.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/formation_follower.hpp"
#include "gameplay/enemies/squad_leader.hpp"
#include "gameplay/physics/collision_layers.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "platform/engine/engine.hpp"

namespace mg {

namespace {

bool aiSwitchedOn = true;

constexpr float CapsuleRadius = 0.35f;
constexpr float CapsuleHeight = 1.8f;
constexpr float Arrived = 0.3f;          // metres from the goal
constexpr float AimTolerance = 20.0f;    // degrees off the player at which it may fire
constexpr float CoverSearchPause = 3.0f;  // seconds between two searches that failed
constexpr float CoverRingNear = 2.5f;
constexpr float CoverRingFar = 5.0f;
constexpr int CoverCandidates = 8;
constexpr float StuckProgress = 0.3f;   // of the planned step: less means it is blocked
constexpr float DetourDegrees = 60.0f;
constexpr float Drop = 0.25f;  // each step presses down, so that the enemy keeps to the floor

float yawOf(glm::vec3 direction) {
    // Yaw 0 looks along -z and positive turns left, as the player's look does.
    return glm::degrees(std::atan2(-direction.x, -direction.z));
}

glm::vec3 flat(glm::vec3 v) {
    return {v.x, 0.0f, v.z};
}

float wrapDegrees(float angle) {
    angle = std::fmod(angle + 180.0f, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle - 180.0f;
}

glm::vec3 rotateYaw(glm::vec3 v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)) * v;
}

}  // namespace

void EnemyAi::setGlobalEnabled(bool on) {
    aiSwitchedOn = on;
}

bool EnemyAi::globalEnabled() {
    return aiSwitchedOn;
}

void EnemyAi::onStart() {
    world = PhysicsWorld::of(engine());
    player = FirstPersonPlayer::find(engine());
    const SceneObject* parent = object().parent();
    parentToWorld = parent ? parent->worldMatrix() : glm::mat4(1.0f);
    worldToParent = glm::inverse(parentToWorld);
    parentRotation = glm::quat_cast(glm::mat3(parentToWorld));
    yaw = LookControlYaw(parentRotation * object().transform.rotation);
    position = object().worldPosition();
    planEnd = position;
    goal = position;
    // Staggered, so that a squad does not decide all in the same frame.
    thinkTimer = engine().random().range(0.0f, tuning.thinkInterval);
    heardUpTo = engine().clock().gameTime();
}
