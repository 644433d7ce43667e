/*
 * Tests a sphere around the object at each physics step and enables the target collider on the
 * first overlap with another object. While the target is enabled, the step returns before the
 * query.
 */
#include "gameplay/physics/edge_climb_trigger_activate.hpp"

#include "gameplay/physics/collider.hpp"
#include "gameplay/physics/collision_layers.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

void EdgeClimbTriggerActivate::onPhysicsStep() {
    if (!triggerToActivate || triggerToActivate->enabled()) return;
    const PhysicsWorld* world = PhysicsWorld::of(engine());
    if (!world) return;
    // The level's own solids stand still: they never come into a trigger.
    world->overlapSphere(object().worldPosition(), triggerRadius,
                         collision::Everything & ~collision::Level, inside);
    // A collider on this same object may be among the hits and must not set off the trigger.
    for (const OverlapHit& hit : inside)
        if (hit.object != &object()) {
            triggerToActivate->setEnabled(true);
            return;
        }
}

}  // namespace mg
