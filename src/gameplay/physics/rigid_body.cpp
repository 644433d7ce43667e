/*
 * Velocity and impulses go to the physics world while the body is in one, and are otherwise kept
 * in the body's own fields.
 */
#include "gameplay/physics/rigid_body.hpp"

#include "gameplay/physics/physics_world.hpp"

namespace mg {

// A body destroyed while still in the world leaves it here; one that never joined has nothing to
// leave.
RigidBody::~RigidBody() {
    if (world) world->remove(*this);
}

void RigidBody::onEnable() {
    if (PhysicsWorld* found = PhysicsWorld::of(engine())) found->add(*this);
}

void RigidBody::onDisable() {
    if (world) world->remove(*this);
}

glm::vec3 RigidBody::velocity() const {
    return world ? world->velocityOf(*this) : initialVelocity;
}

void RigidBody::setVelocity(glm::vec3 value) {
    if (world)
        world->setVelocityOf(*this, value);
    else
        initialVelocity = value;
}

void RigidBody::applyImpulse(glm::vec3 impulse, glm::vec3 atOffset) {
    if (world)
        world->impulseOn(*this, impulse, atOffset);
    else {
        pendingImpulse += impulse;
        pendingOffset = atOffset;
    }
}

}  // namespace mg
