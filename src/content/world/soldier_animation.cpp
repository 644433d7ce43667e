/*
 * Each late frame picks one clip for a soldier, alive or dead. Shots and hits are noticed by
 * comparing the shape's time stamps with the last ones seen, so no other code has to report them
 * here. While he lives his world frame is saved every frame; once he is dead that frame holds the
 * model upright, until the component switches itself off.
 */
#include "content/world/soldier_animation.hpp"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/physics/rigid_body.hpp"
#include "platform/engine/animated_model.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/references.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

namespace {

constexpr double ShotBlendSeconds = 0.04;
constexpr double HitBlendSeconds = 0.06;

}  // namespace

void SoldierAnimation::listReferences(ReferenceList& list) const {
    list("look", look);
    list("shape", shape);
}

int SoldierAnimation::deathNumber() const {
    // From where he stands, not from the game's random draws, which the game's rules use.
    const glm::vec3 at = object().worldPosition();
    // The second modulo keeps negative cells in range. At x = 2.5, z = -1.2 the floors are 7 and
    // -9, the cell is -2, and the result is death 2.
    const auto cell = static_cast<long>(std::floor(at.x * 3.0f) + std::floor(at.z * 7.0f));
    return static_cast<int>(((cell % 3) + 3) % 3) + 1;
}

void SoldierAnimation::onStart() {
    ai = object().get<EnemyAi>();
    health = object().get<EnemyHealth>();
    if (shape) {
        shape->muzzle = ShoulderedMuzzle;
        // Starting from the present stamps keeps an earlier flash from counting as a new shot or
        // hit.
        lastShot = shape->muzzleFlashTime;
        lastHit = shape->flashTime;
    }
    if (look) look->play("idle", engine().clock().gameTime());
}

void SoldierAnimation::onLateFrame() {
    if (!look) return;
    const double now = engine().clock().gameTime();
    if (health && health->dead()) {
        fall(now);
        return;
    }
    // Kept while he stands: by his first late frame dead, his body has tipped a step.
    upright = object().worldMatrix();
    chooseAlive(now);
}

void SoldierAnimation::fall(double now) {
    if (!dying) {
        dying = true;
        look->replay("death" + std::to_string(deathNumber()), now, false, DeathBlendSeconds);
        if (shape) shape->muzzle.reset();  // a dropped rifle fires no more
    }
    // Cancels the body's present turn and shift, leaving the model in the last frame seen alive.
    look->placement = glm::inverse(object().worldMatrix()) * upright;
    // Once the body has come to rest, nothing moves any more.
    const auto* body = object().get<RigidBody>();
    if (!body || !body->enabled()) setEnabled(false);
}

void SoldierAnimation::chooseAlive(double now) {
    // A hit outranks a shot, and both are tested before busyUntil, so either can cut short a clip
    // in progress. A hit at 10.0 holds until 10.45, but a shot at 10.1 replaces that with 10.25.
    if (shape && shape->flashTime > lastHit) {
        lastHit = shape->flashTime;
        busyUntil = now + HitSeconds;
        look->replay("hit", now, false, HitBlendSeconds);
        return;
    }
    if (shape && shape->muzzleFlashTime > lastShot) {
        lastShot = shape->muzzleFlashTime;
        busyUntil = now + ShotSeconds;
        look->replay("fire", now, false, ShotBlendSeconds);
        return;
    }
    if (now < busyUntil) return;
    if (shape && shape->gaitAmount > MoveGait) {
        // Radians become a fraction of the cycle: a gaitPhase of pi gives 0.5.
        const float phase = shape->gaitPhase / glm::two_pi<float>();
        look->playAtPhase(shape->gaitAmount > RunGait ? "run" : "walk", phase, now);
        return;
    }
    const bool fighting = ai && ai->state() == EnemyAi::State::Combat;
    look->play(fighting ? "aim" : "idle", now);
}

}  // namespace mg
