#include "gameplay/enemies/enemy_health.hpp"

#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/mission_hooks.hpp"
#include "gameplay/physics/rigid_body.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

namespace {

// The falling body: a soldier-sized box standing on the enemy's feet.
constexpr float BodyMass = 70.0f;
constexpr glm::vec3 BodyHalfExtents{0.3f, 0.9f, 0.2f};
constexpr glm::vec3 BodyCenter{0.0f, 0.9f, 0.0f};
// Where the fall is pushed from, and how hard when nothing pushed it: a dead soldier tips
// backwards rather than standing on.
constexpr glm::vec3 TipPoint{0.0f, 1.5f, 0.0f};
constexpr float TipSpeed = 1.2f;

}  // namespace

void EnemyHealth::TakeDamage(float amount, glm::vec3 force) {
    hitPoints -= amount;
    if (isDead) {
        if (auto* body = object().get<RigidBody>()) body->applyImpulse(force * BodyMass, TipPoint);
        return;
    }
    if (auto* ai = object().get<EnemyAi>()) ai->Alarm();
    if (hitPoints <= 0.0f) {
        pendingForce = force;
        Die();
    }
}

void EnemyHealth::Die() {
    if (!enabled() || isDead) return;
    isDead = true;
    fall(pendingForce);
    if (MissionHooks* mission = MissionHooks::live()) mission->OnEnemyKilled();
    if (auto* ai = object().get<EnemyAi>()) ai->Stop();
    setEnabled(false);
}

void EnemyHealth::fall(glm::vec3 force) {
    auto& body = object().add<RigidBody>(CollisionShape::box(BodyHalfExtents, BodyCenter), BodyMass,
                                         collision::Corpse);
    body.collidesWith = collision::Level;
    const glm::vec3 backwards = object().transform.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 push = glm::dot(force, force) > 0.0f ? force : backwards * TipSpeed;
    body.applyImpulse(push * BodyMass, TipPoint);
    startSequence(Settle());
}

Sequence EnemyHealth::Settle() {
    auto* body = object().get<RigidBody>();
    // The first two looks are always let pass, so that the body has started to fall.
    constexpr int Checks = static_cast<int>(MaxFallTime / SettleCheck);
    for (int check = 0; check < Checks; ++check) {
        co_await wait(SettleCheck);
        if (glm::length(body->velocity()) < RestingSpeed && check > 1) break;
    }
    body->setEnabled(false);
}

}  // namespace mg
