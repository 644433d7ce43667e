#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "gameplay/physics/collision_layers.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class FirstPersonPlayer;
class PhysicsWorld;
class SceneObject;

// Walks, sprints and jumps the player's capsule through the level: the player's input
// turned by the horizontal look angle, gravity, and a sweep that slides the capsule along
// the walls and floors it meets instead of passing through them.
class MovementControl : public Component {
public:
    static constexpr float WalkSpeed = 4.0f;  // units per second
    static constexpr float JumpSpeed = 4.5f;  // upward speed at take-off
    static constexpr float CapsuleRadius = 0.4f;
    static constexpr float CapsuleHeight = 1.8f;
    static constexpr float MaxFallSpeed = 30.0f;

    glm::vec3 startingPosition{0.0f};  // set by the mission; the revive returns here
    float sprintSpeed = 8.0f;
    SceneObject* moved = nullptr;  // the transform it moves: the player's object
    std::uint32_t collidesWith = collision::MovementMask;

    bool grounded() const { return onGround; }
    glm::vec3 velocity() const { return currentVelocity; }
    // Puts the player at position at once, standing still.
    void teleport(glm::vec3 position);

protected:
    void onStart() override;
    void onFrame() override;

private:
    FirstPersonPlayer* player = nullptr;
    PhysicsWorld* world = nullptr;
    glm::vec3 currentVelocity{0.0f};
    bool onGround = false;
};

}  // namespace mg
