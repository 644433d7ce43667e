/*
 * Rebuilds the horizontal velocity from the input each frame but carries the vertical one over, so
 * that gravity adds up and a jump lasts. The outcome of the capsule sweep is then folded back into
 * the velocity and the grounded flag, which the next frame's jump and gravity steps start from.
 */
#include "gameplay/player/movement_control.hpp"

#include <algorithm>
#include <cmath>

#include "gameplay/physics/physics_world.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "platform/engine/engine.hpp"

namespace mg {

namespace {

constexpr float GroundStick = 2.0f;  // downward speed that keeps the capsule on slopes
constexpr float FallLimit = -60.0f;  // below this the player has left the level

}  // namespace

void MovementControl::onStart() {
    player = object().get<FirstPersonPlayer>();
    if (!moved) moved = &object();
    world = PhysicsWorld::of(engine());
}

// Looks up the moved object and the world itself, so it does not depend on onStart having run.
void MovementControl::teleport(glm::vec3 position) {
    if (!moved) moved = &object();
    moved->transform.position = position;
    currentVelocity = glm::vec3(0.0f);
    onGround = false;
    if (!world) world = PhysicsWorld::of(engine());
    if (world) world->syncColliders();
}

void MovementControl::onFrame() {
    const float dt = static_cast<float>(engine().clock().frameDelta());
    // A frame without elapsed time must stop here, since the end of this method divides by dt.
    if (dt <= 0.0f || !moved) return;

    const bool canMove = player && !player->dead();
    glm::vec2 move(0.0f);
    bool sprint = false;
    if (canMove) {
        move = player->input.move;
        const float length = glm::length(move);
        // Only shortens: a diagonal (1, 1) becomes about (0.71, 0.71) and is no faster than
        // straight ahead, while a half-pushed stick keeps its half speed.
        if (length > 1.0f) move /= length;
        sprint = player->input.sprint;
        if (player->input.jump && onGround) {
            currentVelocity.y = JumpSpeed;
            onGround = false;
        }
    }
    // Dropped even when no jump was possible, so a press in mid-air does not fire on landing.
    if (player) player->input.jump = false;

    const float yaw = glm::radians(player && player->look ? player->look->horizontalAngle : 0.0f);
    // At yaw 0 forward is -z and right is +x; at 90 degrees forward is -x and right is -z.
    const glm::vec3 forward(-std::sin(yaw), 0.0f, -std::cos(yaw));
    const glm::vec3 right(std::cos(yaw), 0.0f, -std::sin(yaw));
    const float speed = sprint ? sprintSpeed : WalkSpeed;
    const glm::vec3 walk = (forward * move.y + right * move.x) * speed;

    currentVelocity.y = std::max(-MaxFallSpeed, currentVelocity.y - PhysicsWorld::Gravity * dt);
    // Replaces the gathered fall speed while standing, so walking off a ledge starts the fall
    // slowly.
    if (onGround && currentVelocity.y < 0.0f) currentVelocity.y = -GroundStick;
    const glm::vec3 motion = glm::vec3(walk.x, currentVelocity.y, walk.z) * dt;

    const glm::vec3 from = moved->transform.position;
    CharacterMove result{from + motion, false, false};
    if (world)
        result = world->moveCharacter(from, motion, CapsuleRadius, CapsuleHeight, collidesWith);
    moved->transform.position = result.position;
    onGround = result.grounded;
    if (onGround && currentVelocity.y < 0.0f) currentVelocity.y = 0.0f;
    // Hitting a ceiling ends the rise.
    if (currentVelocity.y > 0.0f && result.position.y - from.y < 0.5f * motion.y)
        currentVelocity.y = 0.0f;
    // Taken from the distance really covered, so a player pushing against a wall does not report
    // walking speed.
    currentVelocity.x = (result.position.x - from.x) / dt;
    currentVelocity.z = (result.position.z - from.z) / dt;

    if (result.position.y < FallLimit) teleport(startingPosition);
}

}  // namespace mg
