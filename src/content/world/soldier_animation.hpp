#pragma once
#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class AnimatedModel;
class EnemyAi;
class EnemyHealth;
class ReferenceList;
class RenderShape;

// Chooses the clip an enemy soldier's model plays from what he is doing, for the eye only:
// idle on guard, a walk or a run whose stride follows the ground he covers, the aim while he
// fights, a kick at each shot, a flinch at each hit, and one of three deaths, the model kept
// upright while his falling body tips so that the clip alone shows the fall. Keeps the
// muzzle point at his shouldered rifle, so that flashes and tracers leave from it, and takes
// it away once he is dead. Moves nothing that the game tests or collides with.
class SoldierAnimation : public Component {
public:
    static constexpr float RunGait = 0.6f;    // of a full stride: a run from here on
    static constexpr float MoveGait = 0.08f;  // below this he stands
    static constexpr double HitSeconds = 0.45;
    static constexpr double ShotSeconds = 0.15;
    static constexpr double DeathBlendSeconds = 0.12;
    // The muzzle of the rifle at his shoulder, in his frame.
    static constexpr glm::vec3 ShoulderedMuzzle{0.12f, 1.45f, -0.88f};

    AnimatedModel* look = nullptr;
    RenderShape* shape = nullptr;  // carries his walk cycle, hit flashes and muzzle flashes

    void listReferences(ReferenceList& list) const override;
    // Which death he falls by, 1 to 3, the same for the same soldier in the same place.
    int deathNumber() const;

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    void fall(double now);
    void chooseAlive(double now);

    EnemyAi* ai = nullptr;
    EnemyHealth* health = nullptr;
    bool dying = false;
    glm::mat4 upright{1.0f};  // his frame in the world, standing, last seen alive
    double lastShot = 0.0, lastHit = 0.0;
    double busyUntil = -1.0;  // a shot's kick or a hit's flinch plays until then
};

}  // namespace mg
