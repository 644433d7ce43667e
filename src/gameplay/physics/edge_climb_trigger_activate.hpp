#pragma once
#include <vector>

#include "gameplay/physics/physics_queries.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class Collider;

// A trigger around its object (a sphere of triggerRadius) that switches on another
// collider of the scene, the climbing box at a ledge, as soon as anything that moves (the
// player, an enemy, a grenade, a body) comes into it. Nothing switches it off again.
// Placed in no scene: no layout has a ledge to climb yet.
class EdgeClimbTriggerActivate : public Component {
public:
    Collider* triggerToActivate = nullptr;
    float triggerRadius = 1.0f;  // metres

protected:
    void onPhysicsStep() override;

private:
    std::vector<OverlapHit> inside;
};

}  // namespace mg
