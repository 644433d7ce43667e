#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "gameplay/enemies/enemy_tuning.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class EnemyHealth;
class FirstPersonPlayer;
class FormationFollower;
class PhysicsWorld;
class RenderShape;
class SquadLeader;

// The brain of one enemy soldier. It patrols with its squad, notices the player by sight
// (a view cone and a clear line against the level) or by gunfire within its hearing, then
// closes in or runs to cover and fires bursts whose accuracy falls with distance. It
// decides on a staggered timer and in between only walks the step it planned, so that a
// full layout stays cheap. setGlobalEnabled(false) stops every enemy from noticing, moving
// and firing.
class EnemyAi : public Component {
public:
    enum class State { Patrol, Combat, Dead };

    EnemyTuning tuning;
    EnemyHealth* health = nullptr;

    static void setGlobalEnabled(bool on);
    static bool globalEnabled();

    State state() const { return current; }
    // Turns to the player at `playerPosition`; the squad is told as well.
    void Notice(glm::vec3 playerPosition);
    // Noticing without passing it on (the squad's own alert).
    void NoticeQuietly(glm::vec3 playerPosition);
    // Hit by the player: notices it where it is now.
    void Alarm();
    // The enemy is dead: the squad lets go of it and it never acts again.
    void Stop();

    // Whether the last decision found the player in view with a clear line.
    bool seesPlayer() const { return playerInSight; }
    // The chance that one shot at `distance` metres hits.
    float hitChance(float distance) const;
    int shotsFired() const { return fired; }
    // Game time of the last shot (a muzzle flash to draw), or below 0 before the first.
    double lastShotTime() const { return lastShot; }
    int shotsHit() const { return hits; }
    // Where this enemy faces, in degrees about the vertical (0 looks along -z, positive
    // turns left, as the player's look does).
    float yawDegrees() const { return yaw; }
    glm::vec3 eyePosition() const;

protected:
    void onStart() override;
    void onFrame() override;

private:
    void think();
    void look();
    void chooseGoal();
    void chooseCombatGoal();
    void planStep();
    bool findCover();
    void walk(float dt);
    void turn(float dt);
    void fire(float dt);
    void shoot();
    void place();
    // The walk cycle and the shot's flash and tracer, for the soldier's look.
    void animate(float dt, float movedDistance);
    void showShot(bool hit);
    SquadLeader* captain() const;
    FormationFollower* follower() const;

    PhysicsWorld* world = nullptr;
    FirstPersonPlayer* player = nullptr;
    RenderShape* shape = nullptr;
    glm::mat4 worldToParent{1.0f};
    glm::quat parentRotationInverse{1.0f, 0.0f, 0.0f, 0.0f};

    State current = State::Patrol;
    glm::vec3 position{0.0f};  // the feet, in the world
    float yaw = 0.0f;
    float thinkTimer = 0.0f;

    glm::vec3 goal{0.0f};
    float goalSpeed = 0.0f;
    glm::vec3 planEnd{0.0f};  // where the current step ends
    float planSpeed = 0.0f;
    float detourAngle = 0.0f;
    float detourLeft = 0.0f;

    glm::vec3 lastKnownPlayer{0.0f};
    float playerDistance = 0.0f;
    bool playerInSight = false;
    double heardUpTo = 0.0;  // the last shot of the player already heard or ignored

    bool inCover = false;
    float coverLeft = 0.0f;   // seconds it stays in cover before it comes out to fight
    float coverRetry = 0.0f;  // seconds until it may look for cover again

    float reactionLeft = 0.0f;
    int burstLeft = 0;
    float shotTimer = 0.0f;
    int fired = 0;
    int hits = 0;
    double lastShot = -1.0;
};

}  // namespace mg
