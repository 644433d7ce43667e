#pragma once
#include <array>
#include <cstddef>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/render_shape.hpp"

namespace mg {

class EnemyAi;
class EnemyHealth;
class ReferenceList;
class SceneObject;

// How an enemy soldier holds himself, for the eye only: on patrol his rifle points at the
// ground before him; while he fights he raises it to the shoulder, both arms on it, over a
// short blend; when he dies his arms fall open as his body goes down, and the rifle drops
// from his hands to lie flat on the ground beside him. Keeps the soldier's muzzle point at
// the rifle's barrel, so that flashes and tracers leave from where the rifle is drawn.
// Moves nothing that the game tests or collides with, and costs nothing while a soldier
// stands on guard or lies still.
class SoldierPose : public Component {
public:
    static constexpr double RaiseSeconds = 0.25;
    static constexpr double DropSeconds = 0.55;

    RenderShape* body = nullptr;
    SceneObject* rifle = nullptr;
    void listReferences(ReferenceList& list) const override;
    glm::vec3 rifleMuzzle{0.0f};            // in the rifle's frame
    std::size_t rightArm = 0, leftArm = 0;  // the arms' parts in the body's shape

    // How far the rifle is raised, 0 (patrol) to 1 (aiming).
    float raised() const { return raise; }

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    void poseArms(float aim, float limp);
    void poseRifle(float aim);
    void dropRifle();
    void placeDroppedRifle(float progress);

    EnemyAi* ai = nullptr;
    EnemyHealth* health = nullptr;
    std::array<RenderPart, 2> restArms{};
    float raise = 0.0f;
    float limp = 0.0f;
    bool atRest = false;  // the patrol pose is drawn and nothing has moved it since
    bool dying = false;
    double deathTime = 0.0;
    glm::mat4 dropFrom{1.0f}, dropTo{1.0f};  // the rifle in the world, at death and at rest
};

}  // namespace mg
