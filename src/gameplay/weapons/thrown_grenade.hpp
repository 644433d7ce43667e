#pragma once
#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class Engine;
class SceneObject;

// A grenade in flight: it bounces about as a rigid body and explodes when its fuse runs
// out. The blast hurts each enemy in its radius once, through the enemy's nearest hit zone,
// with damage and a push that are whole up to the kill radius and fall off linearly from
// there to the edge; walls shield from it. It hurts the player too when close enough.
class ThrownGrenade : public Component {
public:
    static constexpr float Radius = 0.09f;
    static constexpr float Fuse = 2.5f;
    static constexpr float BlastRadius = 7.0f;
    // Within this the full damage reaches even a limb, the zone nearest a grenade on the
    // ground, with enough to bring a soldier down.
    static constexpr float KillRadius = 2.5f;
    static constexpr float MaxDamage = 150.0f;
    static constexpr float PlayerMaxDamage = 60.0f;
    static constexpr float MaxForce = 12.0f;

    float fuse = Fuse;
    bool exploded = false;

    // A grenade object leaving position at velocity.
    static SceneObject& spawn(Engine& engine, glm::vec3 position, glm::vec3 velocity);
    // How much of the full damage reaches distance from the centre.
    static float falloff(float distance);

    void Explode();

protected:
    void onFrame() override;
};

}  // namespace mg
