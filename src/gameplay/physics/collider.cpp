/*
 * Ties membership of the physics world to being enabled, and leaves it on destruction if still
 * joined.
 */
#include "gameplay/physics/collider.hpp"

#include "gameplay/physics/physics_world.hpp"

namespace mg {

Collider::~Collider() {
    if (world) world->remove(*this);
}

void Collider::onEnable() {
    if (PhysicsWorld* found = PhysicsWorld::of(engine())) found->add(*this);
}

void Collider::onDisable() {
    if (world) world->remove(*this);
}

}  // namespace mg
