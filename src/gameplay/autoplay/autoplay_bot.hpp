#pragma once
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/autoplay/nav_grid.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class EnemyHealth;
class EnemyHitZone;
class FirstPersonPlayer;
class PhysicsWorld;
struct PlayerInput;

// How well the bot's thumbs play: the defaults are a practised player on a phone. The
// balance simulator plays the missions again with weaker and stronger hands.
struct AutoplaySkill {
    float reactionTime = 0.35f;  // seconds from a new target to the first shot
    // A thumb never holds the sights still: they wander this many degrees about the aim.
    float aimWobble = 0.35f;
    float turnSpeed = 180.0f;   // degrees per second
    float headShotOdds = 1.0f;  // chance that it goes for an enemy's head at all
};

// Plays the mission in the player's place, through the same inputs a player has: the
// movement and fire controls, the look angles, the next-weapon, grenade and adrenaline
// buttons. It turns to the nearest enemy hit zone in view (the head at short range, where
// the sights are steady enough for its double damage to pay), walks the level towards the
// nearest enemy until it has a good line of fire, fires and reloads, throws a grenade at a
// group, uses adrenaline when low and carries the best weapon it owns. It turns, reacts
// and holds its aim at a human pace rather than snapping to targets. Disabled, it lets go
// of every control.
class AutoplayBot : public Component {
public:
    static constexpr float DecisionInterval = 0.1f;
    static constexpr float LowHealth = 45.0f;  // uses adrenaline below this
    static constexpr float GrenadeMinRange = 7.0f;
    static constexpr float GrenadeMaxRange = 18.0f;
    static constexpr float GroupRadius = 4.0f;  // enemies this close make a group
    // Fires when a shot is at least this likely to hit (judged from the weapon's spread
    // and the size of the zone), and walks closer while less likely than ApproachBelow.
    static constexpr float FireAbove = 0.12f;
    static constexpr float ApproachBelow = 0.45f;

    // Uses one adrenaline injection (the mission's adrenaline button).
    std::function<void()> useAdrenaline;
    AutoplaySkill skill;

    EnemyHitZone* target() const { return aimedZone; }

protected:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    void decide();
    void pickTarget();
    // The distance to zone when a shot from eye reaches it: within reach, and the first
    // thing the bullet meets is its own enemy.
    std::optional<float> clearShot(EnemyHitZone& zone, glm::vec3 eye, float reach) const;
    void chooseWeapon();
    void considerGrenade();
    void considerAdrenaline();
    void planRoute(const EnemyHealth* toward);
    void steer(float dt);
    void turnToward(glm::vec2 angles, float dt);
    void walkRoute(PlayerInput& input);
    void keepMoving();
    // How likely one shot at a zone of this size and distance is to hit.
    float hitChance(const EnemyHitZone& zone, float distance) const;
    void surveyLevel();
    std::vector<EnemyHealth*>& livingEnemies();
    const EnemyHealth* nearestEnemy() const;
    // Whether it aims at this enemy's head when that pays; drawn once per enemy.
    bool goesForHead(const EnemyHealth& enemy);
    // Nothing stands in the straight walk from here to goal.
    bool clearWalk(glm::vec3 goal) const;
    glm::vec3 feet() const;

    FirstPersonPlayer* player = nullptr;
    PhysicsWorld* world = nullptr;
    NavGrid grid;
    std::vector<EnemyHealth*> enemies;
    std::vector<EnemyHealth*> living;
    std::vector<std::pair<float, EnemyHealth*>> ranked;  // by distance, nearest first
    std::vector<glm::vec3> route;
    int routeStep = 0;
    glm::vec3 routeGoal{0.0f};
    float replanTimer = 0.0f;

    float decisionTimer = 0.0f;
    EnemyHitZone* aimedZone = nullptr;
    glm::vec2 wobblePhase{0.0f};  // radians, drawn afresh for each target
    float targetDistance = 0.0f;
    float targetChance = 0.0f;
    float reactionLeft = 0.0f;
    std::unordered_map<const EnemyHealth*, bool> headPlans;

    bool throwing = false;
    bool grenadePressed = false;
    glm::vec2 throwAngles{0.0f};
    float throwLeft = 0.0f;
    float grenadeCooldown = 0.0f;
    float adrenalineCooldown = 0.0f;

    glm::vec3 lastCheckPosition{0.0f};
    float stuckTimer = 0.0f;
    float unstickLeft = 0.0f;
    float unstickSide = 1.0f;
};

}  // namespace mg
