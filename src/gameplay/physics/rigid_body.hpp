#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "gameplay/physics/collision_layers.hpp"
#include "gameplay/physics/collision_shape.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class PhysicsWorld;

// A body that the physics world moves: it falls, bounces off the level and tumbles, and
// after every physics step its object is put where the body is (so colliders on the object
// and its children go with it). Thrown grenades and the bodies of dead enemies are rigid
// bodies. It joins the world where its object is when it becomes enabled and active. Its
// mass sits at the shape's centre, wherever the object's origin is.
class RigidBody : public Component {
public:
    CollisionShape shape = CollisionShape::sphere(0.1f);
    float mass = 1.0f;
    float restitution = 0.3f;  // bounce, 0 to 1
    float friction = 0.6f;
    float linearDamping = 0.05f;
    float angularDamping = 0.2f;
    std::uint32_t layer = collision::Corpse;
    std::uint32_t collidesWith = collision::Level;
    glm::vec3 initialVelocity{0.0f};  // given when it joins the world

    RigidBody() = default;
    RigidBody(CollisionShape bounds, float kilograms, std::uint32_t collisionLayer)
        : shape(bounds), mass(kilograms), layer(collisionLayer) {}
    ~RigidBody() override;

    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 velocity);
    // A push at a point given in the object's own frame (its origin by default); off the
    // shape's centre it also spins the body.
    void applyImpulse(glm::vec3 impulse, glm::vec3 atOffset = glm::vec3(0.0f));

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world = nullptr;
    int slot = -1;
    glm::vec3 pendingImpulse{0.0f};  // given before the body joined the world
    glm::vec3 pendingOffset{0.0f};
};

}  // namespace mg
