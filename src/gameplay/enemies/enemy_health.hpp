#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/component.hpp"

namespace mg {

// The hit points of one enemy and its death. The death runs once: the body is handed to
// the physics world as a falling rigid body (its hit zones stay hittable), the mission is
// told of the kill, the enemy's AI, squad and marker let go of it, and this component is
// disabled, which is how a second death call knows to do nothing. Once the body lies
// still it leaves the physics world and stays where it fell, still hittable, so that a
// layout full of the dead costs no more than one full of the living.
class EnemyHealth : public Component {
public:
    static constexpr float FullHitPoints = 100.0f;

    float hitPoints = FullHitPoints;

    // Damage already scaled by the zone that took it. An enemy that is hit notices the
    // player; at 0 hit points it dies, the push (a blast's force) carried into its fall.
    void TakeDamage(float amount, glm::vec3 force = glm::vec3(0.0f));
    // The death operation with its kill report; does nothing once the enemy is dead.
    void Die();
    bool dead() const { return isDead; }

    static constexpr double SettleCheck = 0.25;  // seconds between two looks at the body
    static constexpr double MaxFallTime = 5.0;
    static constexpr float RestingSpeed = 0.15f;  // metres per second

private:
    void fall(glm::vec3 force);
    Sequence Settle();
    bool isDead = false;
    glm::vec3 pendingForce{0.0f};
};

}  // namespace mg
