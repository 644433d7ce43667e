#pragma once
#include <glm/vec3.hpp>

#include "gameplay/enemies/enemy_tuning.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class EnemyHealth;
class FirstPersonPlayer;

// The brain of one enemy soldier. It patrols with its squad, notices the player by sight
// (a view cone and a clear line against the level) or by gunfire within its hearing, then
// closes in or runs to cover and fires bursts whose accuracy falls with distance. It
// decides on a staggered timer and only moves in between, so that a full layout stays
// cheap; the switch setGlobalEnabled(false) stops every enemy from noticing, moving and
// firing.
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
    // The enemy is dead: it stops and never acts again.
    void Stop();

    // Whether the last decision found the player in view with a clear line.
    bool seesPlayer() const { return playerInSight; }
    // The chance that one shot at `distance` hits.
    float hitChance(float distance) const;
    int shotsFired() const { return fired; }
    int shotsHit() const { return hits; }
    // Where this enemy faces, as a yaw in degrees (0 looks along -z, as the player does).
    float yawDegrees() const { return yaw; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    void think();
    void look(const FirstPersonPlayer& player);
    void chooseGoal(const FirstPersonPlayer& player);
    void moveTowardGoal(float dt);
    void turnToward(glm::vec3 point, float dt);
    void fireIfReady(FirstPersonPlayer& player, float dt);
    bool findCover(glm::vec3 playerEye);
    glm::vec3 eye() const;

    State current = State::Patrol;
    float yaw = 0.0f;
    float thinkTimer = 0.0f;
    glm::vec3 goal{0.0f};
    float goalSpeed = 0.0f;
    glm::vec3 lastKnownPlayer{0.0f};
    float playerDistance = 0.0f;
    bool playerInSight = false;
    bool inCover = false;
    float reactionLeft = 0.0f;
    int burstLeft = 0;
    float shotTimer = 0.0f;
    float coverRetry = 0.0f;
    int fired = 0;
    int hits = 0;
};

}  // namespace mg
