/*
 * Plays the first-person game by setting look angles and player input as a person's controls
 * would. It works at two rates: a decision step at a fixed interval chooses weapon, target,
 * grenade throw and route, and a steering step on each running frame turns, shoots and walks by
 * those stored choices. Steering first clears movement, sprint, fire and aim, so these last only
 * while they are set anew. A throw comes before shooting, and shooting before looking along the
 * route, but the bot can walk while it aims.
 */
#include "gameplay/autoplay/autoplay_bot.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include <glm/gtc/constants.hpp>

#include "gameplay/autoplay/throw_arc.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/enemies/view_angles.hpp"
#include "gameplay/physics/collision_layers.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/player/movement_control.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {

using angles::anglesToward;
using angles::facingOf;
using angles::wrapDegrees;
using angles::yawOf;

namespace {

constexpr int TargetsTried = 4;    // nearest enemies given a line-of-fire test
constexpr float HeadSize = 0.15f;  // radius of the disc each zone shows a shooter
constexpr float BodySize = 0.28f;
constexpr float LimbSize = 0.09f;
constexpr float AimedTolerance = 0.5f;       // of the zone's size: where the sights must be
constexpr float MinTolerance = 0.6f;         // degrees: the sights are never finer than this
constexpr glm::vec2 WobbleRate{4.4f, 5.7f};  // radians per second, across and up
constexpr float SurveyMargin = 15.0f;        // around the player and the enemies
constexpr float SurveyMaxSide = 160.0f;
constexpr float WaypointReach = 0.5f;
constexpr float ReplanInterval = 2.0f;
constexpr float GoalMoved = 3.0f;                    // the enemy walked this far: plan again
constexpr float WalkCheckHeights[] = {0.35f, 1.0f};  // knee and chest: low cover counts
constexpr float SprintDistance = 8.0f;               // sprints while the walk is longer than this
constexpr float StuckCheck = 1.0f;                   // seconds between two progress checks
constexpr float StuckDistance = 0.4f;  // less progress than this while walking is stuck
constexpr float UnstickTime = 0.6f;
constexpr float ThrowAimTolerance = 2.0f;
constexpr float ThrowHold = 1.2f;  // seconds of aiming for one throw
constexpr float GrenadeCooldown = 4.0f;
constexpr float AdrenalineCooldown = 1.0f;
// The player's position is the middle of its capsule, so half the height leads down to the feet.
constexpr float FeetBelowCentre = 0.5f * MovementControl::CapsuleHeight;
constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};

float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// The head or the body of an enemy (a limb when neither is left).
EnemyHitZone* zoneOf(const EnemyHealth& enemy, bool head) {
    EnemyHitZone* fallback = nullptr;
    for (const auto& child : enemy.object().children()) {
        auto* zone = child->get<EnemyHitZone>();
        if (!zone) continue;
        // A body must have a multiplier of at least 1, which leaves weaker zones to the fallback.
        // The fallback is the first zone found, so a request for the head and one for the body can
        // return the same zone; an enemy without zones gives null.
        if (zone->isHead() == head && (head || zone->damageMultiplier >= 1.0f)) return zone;
        if (!fallback) fallback = zone;
    }
    return fallback;
}

// Leaves jump and reload as they are.
void release(PlayerInput& input) {
    input.move = glm::vec2(0.0f);
    input.sprint = false;
    input.fire = false;
    input.aim = false;
}

}  // namespace

void AutoplayBot::onStart() {
    player = FirstPersonPlayer::find(engine());
    world = PhysicsWorld::of(engine());
    enemies = engine().findAll<EnemyHealth>();
    living.reserve(enemies.size());
    ranked.reserve(enemies.size());
    // Gives the first progress check a real starting point to measure from.
    if (player) lastCheckPosition = feet();
}

// Lets go of the controls, so that the player does not go on walking or firing by the last frame's
// input, and forgets the target, throw and route.
void AutoplayBot::onDisable() {
    if (player) release(player->input);
    aimedZone = nullptr;
    throwing = false;
    route.clear();
}

glm::vec3 AutoplayBot::feet() const {
    return player->position() - Up * FeetBelowCentre;
}

// Refills the shared living list, which considerGrenade() and nearestEnemy() read later in the
// same decision. The scene is searched again only while no enemy is known; otherwise the stored
// pointers are filtered for the living and active.
std::vector<EnemyHealth*>& AutoplayBot::livingEnemies() {
    if (enemies.empty()) enemies = engine().findAll<EnemyHealth>();
    living.clear();
    for (EnemyHealth* enemy : enemies)
        if (!enemy->dead() && enemy->object().activeInScene()) living.push_back(enemy);
    return living;
}

void AutoplayBot::onFrame() {
    if (!player) player = FirstPersonPlayer::find(engine());
    if (!player) return;
    if (player->dead()) {
        release(player->input);
        return;
    }
    const auto dt = static_cast<float>(engine().clock().frameDelta());
    // On a frame without elapsed time the timers stand still and the input keeps its last values.
    if (dt <= 0.0f) return;
    decisionTimer -= dt;
    if (decisionTimer <= 0.0f) {
        // Adding the interval, not resetting to it, carries the overshoot over: with an interval
        // of 0.2 s and the timer at -0.05, the next decision is due in 0.15 s. A long frame still
        // makes one decision, and the following frames catch up.
        decisionTimer += DecisionInterval;
        decide();
    }
    steer(dt);
}

// Runs once per interval, so cooldowns count down by whole intervals. The order matters:
// pickTarget() refreshes the living list for the grenade and the route, and keepMoving() needs to
// know whether a throw has just begun and how good the shot is.
void AutoplayBot::decide() {
    grenadeCooldown -= DecisionInterval;
    adrenalineCooldown -= DecisionInterval;
    considerAdrenaline();
    chooseWeapon();
    pickTarget();
    if (!throwing) considerGrenade();
    keepMoving();
}

void AutoplayBot::keepMoving() {
    // Standing still while throwing, or while the target is as good as hit from here.
    if (throwing || (aimedZone && targetChance >= ApproachBelow)) {
        route.clear();
        stuckTimer = 0.0f;
        lastCheckPosition = feet();
        return;
    }
    // A target with a poor chance of a hit is approached; without a target the route leads to the
    // nearest living enemy.
    planRoute(aimedZone ? aimedZone->health : nullptr);
    stuckTimer += DecisionInterval;
    if (stuckTimer < StuckCheck) return;
    stuckTimer = 0.0f;
    // Less than 0.4 m covered in about a second, with a route to follow, counts as stuck. The bot
    // then jumps, sidesteps to the other side than last time, and has its route planned anew at
    // the next decision.
    if (!route.empty() && flatDistance(feet(), lastCheckPosition) < StuckDistance) {
        unstickLeft = UnstickTime;
        unstickSide = -unstickSide;
        player->input.jump = true;
        replanTimer = 0.0f;
    }
    lastCheckPosition = feet();
}

void AutoplayBot::considerAdrenaline() {
    if (!useAdrenaline || adrenalineCooldown > 0.0f || player->hitPoints >= LowHealth) return;
    // Asked after the cheap tests, because it queries the preference store.
    if (Prefs::getInt(keys::injection) <= 0) return;
    adrenalineCooldown = AdrenalineCooldown;
    useAdrenaline();
}

// Ranks the owned, cyclable weapons by damage over time. It waits while a switch or a throw is
// under way, and until the inventory's lists are long enough for the indices used below.
void AutoplayBot::chooseWeapon() {
    WeaponInventory* inventory = player->inventory;
    if (!inventory || inventory->switching() || throwing ||
        static_cast<int>(inventory->weapons.size()) < WeaponInventory::WeaponCount ||
        static_cast<int>(inventory->slots.size()) < WeaponInventory::SlotCount)
        return;
    int best = -1;
    float bestScore = 0.0f;
    for (int index = 0; index < WeaponInventory::WeaponCount; ++index) {
        // Weapon records count from 0 but their slots from 1, so record 0 belongs to slot 1.
        const int slot = index + 1;
        const WeaponHandler* handler = inventory->slots[slot];
        if (!handler || !handler->owned || !handler->cyclable) continue;
        if (slot == inventory->currentSlot && handler->ammunition + handler->roundsInMagazine <= 0)
            continue;
        const Weapon& record = inventory->weapons[index];
        // The rate serves as the time between shots: 30 damage at 0.1 s scores 300, 90 damage at 1
        // s scores 90. The floor of 0.05 prevents a division by zero.
        const float score = record._baseDamage / std::max(record._baseFireRate, 0.05f);
        if (best < 0 || score > bestScore) {
            best = slot;
            bestScore = score;
        }
    }
    // Steps to the next weapon rather than to the best slot directly, so a change can take several
    // decisions.
    if (best >= 0 && best != inventory->currentSlot) inventory->_NextWeaponButton();
}

float AutoplayBot::hitChance(const EnemyHitZone& zone, float distance) const {
    const WeaponHandler* weapon = player->inventory ? player->inventory->current() : nullptr;
    if (!weapon) return 0.0f;
    // The bot always aims down the sights at a target.
    const float spread =
        glm::radians(weapon->spread * WeaponHandler::AimedSpread + skill.aimWobble);
    const float size = zone.isHead()                                           ? HeadSize
                       : zone.damageMultiplier >= EnemyHitZone::BodyMultiplier ? BodySize
                                                                               : LimbSize;
    const float scatter = distance * std::tan(spread);
    return scatter <= size ? 1.0f : (size / scatter) * (size / scatter);
}

// Gives the distance to the zone if a bullet ray from the eye meets this enemy first, on whichever
// of its zones. Out of reach, a blocked ray, a ray that meets nothing and an absent physics world
// all count as no shot.
std::optional<float> AutoplayBot::clearShot(EnemyHitZone& zone, glm::vec3 eye, float reach) const {
    const glm::vec3 toZone = zone.object().worldPosition() - eye;
    const float distance = glm::length(toZone);
    if (distance > reach) return std::nullopt;
    // The ray runs half a metre past the zone's centre, so that it does not end just short of the
    // collider.
    const auto hit =
        world ? world->raycast(eye, toZone, distance + 0.5f, collision::BulletMask) : std::nullopt;
    if (!hit || !hit->object) return std::nullopt;
    const auto* seen = hit->object->get<EnemyHitZone>();
    if (!seen || seen->health != zone.health) return std::nullopt;
    return distance;
}

void AutoplayBot::pickTarget() {
    const glm::vec3 eye = player->eyePosition();
    ranked.clear();
    for (EnemyHealth* enemy : livingEnemies())
        ranked.emplace_back(glm::distance(enemy->object().worldPosition(), eye), enemy);
    const auto tried = std::min<std::size_t>(TargetsTried, ranked.size());
    // Puts only the nearest few in order, since no others get the costlier ray tests.
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(tried),
                      ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const WeaponHandler* weapon = player->inventory ? player->inventory->current() : nullptr;
    const float reach = weapon ? weapon->range : 0.0f;
    EnemyHitZone* chosen = nullptr;
    // Stops at the first enemy with a clear shot, so a nearer enemy wins over a farther one that
    // would be easier to hit.
    for (std::size_t i = 0; i < tried && !chosen; ++i) {
        const EnemyHealth& enemy = *ranked[i].second;
        EnemyHitZone* zones[] = {zoneOf(enemy, true), zoneOf(enemy, false)};
        const auto expected = [&](const EnemyHitZone* z) {
            const float distance = glm::distance(z->object().worldPosition(), eye);
            return hitChance(*z, distance) * z->damageMultiplier;
        };
        if (!zones[0] || !zones[1]) continue;
        // The zone worth more damage per shot first; the other if that one is covered. A
        // hand that does not try for the head takes the body or nothing.
        const bool head = goesForHead(enemy);
        // With a head chance of 0.18 at four times the damage, 0.72, against a body chance of 0.64
        // at single damage, the head stays first. When the head is not wanted the swap puts the
        // body first, and the span of one below leaves the head out.
        if (!head || expected(zones[1]) > expected(zones[0])) std::swap(zones[0], zones[1]);
        for (EnemyHitZone* zone : std::span(zones, head ? 2 : 1)) {
            const auto distance = clearShot(*zone, eye, reach);
            if (!distance) continue;
            chosen = zone;
            targetDistance = *distance;
            targetChance = hitChance(*zone, *distance);
            break;
        }
    }
    // Only a change of enemy costs reaction time and draws a new wobble; moving from head to body
    // of the same enemy does not. An enemy lost from sight clears the target, so finding it again
    // starts the delay anew.
    if (chosen && (!aimedZone || aimedZone->health != chosen->health)) {
        reactionLeft = skill.reactionTime;
        wobblePhase = {engine().random().range(0.0f, glm::two_pi<float>()),
                       engine().random().range(0.0f, glm::two_pi<float>())};
    }
    aimedZone = chosen;
}

// Looks for a living enemy in throwing range with at least one other close by, and aims at the
// middle of that group. It only plans the throw here; steer() turns to the stored angles and
// presses the button.
void AutoplayBot::considerGrenade() {
    WeaponInventory* inventory = player->inventory;
    if (!inventory || grenadeCooldown > 0.0f || inventory->switching() ||
        inventory->grenadePulling || inventory->currentSlot == WeaponInventory::GrenadeSlot)
        return;
    const glm::vec3 eye = player->eyePosition();
    for (EnemyHealth* enemy : living) {
        const glm::vec3 at = enemy->object().worldPosition();
        const float distance = flatDistance(at, eye);
        if (distance < GrenadeMinRange || distance > GrenadeMaxRange) continue;
        glm::vec3 centre{0.0f};
        int group = 0;
        for (EnemyHealth* other : living) {
            const glm::vec3 there = other->object().worldPosition();
            // The enemy itself passes this test too, so a group of 2 means one neighbour.
            if (glm::distance(there, at) > GroupRadius) continue;
            centre += there;
            ++group;
        }
        if (group < 2) continue;
        centre /= static_cast<float>(group);
        // A wall between would take the throw.
        const glm::vec3 above = centre + Up;
        if (world &&
            world->raycast(eye, above - eye, glm::distance(above, eye), collision::SightMask))
            continue;
        // No pitch means that the throw speed cannot reach the spot.
        const auto pitch = throwPitch(flatDistance(centre, eye), centre.y - eye.y,
                                      WeaponInventory::ThrowSpeed, PhysicsWorld::Gravity);
        if (!pitch) continue;
        if (Prefs::getInt(keys::grenade) < 1) return;  // read last: it is a store query
        throwAngles = {yawOf(centre - eye), *pitch};
        throwing = true;
        grenadePressed = false;
        throwLeft = ThrowHold;
        // Counts from the plan, not from the throw, so the seconds spent aiming are part of the
        // cooldown.
        grenadeCooldown = GrenadeCooldown;
        return;
    }
}

// Builds the walking grid around the player and all known enemies, dead ones included. The physics
// world must exist; planRoute() checks that and calls this only while no grid is built.
void AutoplayBot::surveyLevel() {
    const glm::vec3 start = feet();
    glm::vec2 low{start.x, start.z};
    glm::vec2 high = low;
    for (EnemyHealth* enemy : enemies) {
        const glm::vec3 at = enemy->object().worldPosition();
        low = glm::min(low, glm::vec2(at.x, at.z));
        high = glm::max(high, glm::vec2(at.x, at.z));
    }
    low -= glm::vec2(SurveyMargin);
    high += glm::vec2(SurveyMargin);
    const glm::vec2 middle = 0.5f * (low + high);
    // Limits the grid to 160 m a side about the middle: a spread of 200 m grows to 230 with the
    // margins, and its half of 115 is cut to 80. What lies farther out is off the grid.
    const glm::vec2 half = glm::min(0.5f * (high - low), glm::vec2(0.5f * SurveyMaxSide));
    grid.build(*world, middle - half, middle + half, start.y);
}

// Keeps the present route until it runs out, its two seconds pass or the goal has moved 3 m,
// because path searches are costly to repeat at each decision. The timer falls by one interval per
// call, so this must be called once per decision.
void AutoplayBot::planRoute(const EnemyHealth* toward) {
    replanTimer -= DecisionInterval;
    const EnemyHealth* goalEnemy = toward ? toward : nearestEnemy();
    if (!goalEnemy) {
        route.clear();
        return;
    }
    const glm::vec3 goal = goalEnemy->object().worldPosition();
    if (!route.empty() && replanTimer > 0.0f && glm::distance(goal, routeGoal) < GoalMoved) return;
    replanTimer = ReplanInterval;
    routeGoal = goal;
    routeStep = 0;
    if (clearWalk(goal)) {
        route.assign(1, goal);
        return;
    }
    if (world && !grid.built()) surveyLevel();
    // Without a grid or a path the bot heads straight for the goal, and the stuck check in
    // keepMoving() deals with what stands in the way.
    if (!grid.built() || !grid.findPath(feet(), goal, route)) route.assign(1, goal);
}

bool AutoplayBot::clearWalk(glm::vec3 goal) const {
    if (!world) return true;
    for (const float height : WalkCheckHeights) {
        const glm::vec3 from = feet() + Up * height;
        // The ray stays level at the starting height, so a difference in height to the goal is not
        // tested.
        const glm::vec3 to{goal.x, from.y, goal.z};
        if (world->raycast(from, to - from, glm::distance(from, to), collision::MovementMask))
            return false;
    }
    return true;
}

// Draws once per enemy whether to try for its head and remembers the answer by the enemy's
// address. A new draw at each decision would make the aim jump between head and body.
bool AutoplayBot::goesForHead(const EnemyHealth& enemy) {
    if (skill.headShotOdds >= 1.0f) return true;
    const auto [plan, drawn] = headPlans.try_emplace(&enemy, false);
    // True only when the entry was just inserted; later calls return the stored answer.
    if (drawn) plan->second = engine().random().range(0.0f, 1.0f) < skill.headShotOdds;
    return plan->second;
}

const EnemyHealth* AutoplayBot::nearestEnemy() const {
    const EnemyHealth* nearest = nullptr;
    float nearestDistance = 0.0f;
    const glm::vec3 here = feet();
    for (const EnemyHealth* enemy : living) {
        const float distance = flatDistance(enemy->object().worldPosition(), here);
        if (!nearest || distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Turns by at most turnSpeed * dt on each axis. The horizontal difference is wrapped to take the
// short way round: from 170 to -170 degrees it is 20, not -340. The vertical angle has no such
// seam.
void AutoplayBot::turnToward(glm::vec2 angles, float dt) {
    LookControl* look = player->look;
    if (!look) return;
    const float most = skill.turnSpeed * dt;
    look->horizontalAngle += std::clamp(wrapDegrees(angles.x - look->horizontalAngle), -most, most);
    look->horizontalAngle = wrapDegrees(look->horizontalAngle);
    look->verticalAngle += std::clamp(angles.y - look->verticalAngle, -most, most);
}

void AutoplayBot::steer(float dt) {
    PlayerInput& input = player->input;
    release(input);
    LookControl* look = player->look;
    WeaponInventory* inventory = player->inventory;
    if (!look) return;
    // How far the sights are from the given angles, in degrees, with both axes combined.
    const auto offBy = [&](glm::vec2 angles) {
        return glm::length(glm::vec2(wrapDegrees(angles.x - look->horizontalAngle),
                                     angles.y - look->verticalAngle));
    };
    if (throwing) {
        turnToward(throwAngles, dt);
        throwLeft -= dt;
        // Presses the button once per throw, as soon as the view is within 2 degrees. The throw
        // ends when its time is up, pressed or not, so an angle that is never reached cannot hold
        // the bot still.
        if (!grenadePressed && inventory && offBy(throwAngles) <= ThrowAimTolerance) {
            grenadePressed = true;
            inventory->_ThrowGrenadeButton();
        }
        if (throwLeft <= 0.0f) throwing = false;
    } else if (aimedZone) {
        const auto time = static_cast<float>(engine().clock().gameTime());
        // The two axes swing at different rates, so the sights wander instead of swinging along
        // one line. The random phases set where each new target's wobble begins.
        const glm::vec2 wobble{std::sin(WobbleRate.x * time + wobblePhase.x),
                               std::sin(WobbleRate.y * time + wobblePhase.y)};
        const glm::vec2 wanted =
            anglesToward(player->eyePosition(), aimedZone->object().worldPosition()) +
            skill.aimWobble * wobble;
        turnToward(wanted, dt);
        const float size = aimedZone->isHead() ? HeadSize : BodySize;
        // The allowed error shrinks with distance: half a body's 0.28 m at 5 m is about 1.6
        // degrees, while half a head's 0.15 m at 10 m is 0.43 and is raised to the floor of 0.6.
        const float tolerance =
            std::max(MinTolerance, glm::degrees(std::atan(AimedTolerance * size / targetDistance)));
        reactionLeft -= dt;
        input.aim = true;
        // Measured after this frame's turn and against the wobbling aim point, so the wobble can
        // spoil a shot even when this test passes.
        input.fire =
            reactionLeft <= 0.0f && targetChance >= FireAbove && offBy(wanted) <= tolerance;
    } else if (routeStep < static_cast<int>(route.size())) {
        turnToward({yawOf(route[routeStep] - feet()), 0.0f}, dt);
    } else {
        // With nowhere to go the view keeps its heading and returns to level.
        turnToward({look->horizontalAngle, 0.0f}, dt);
    }
    // The shot of this frame leaves along the sights as they are now.
    look->apply();
    if (!throwing) walkRoute(input);
    if (inventory)
        if (const WeaponHandler* weapon = inventory->current())
            if (weapon->usesAmmunition && weapon->roundsInMagazine == 0 && weapon->ammunition > 0 &&
                !weapon->reloading())
                input.reload = true;
}

void AutoplayBot::walkRoute(PlayerInput& input) {
    const glm::vec3 here = feet();
    // Passes over several close waypoints in one frame, so that the bot does not turn back for one
    // it has already reached.
    while (routeStep < static_cast<int>(route.size()) &&
           flatDistance(route[routeStep], here) < WaypointReach)
        ++routeStep;
    if (routeStep >= static_cast<int>(route.size())) {
        // An empty route makes planRoute() plan at the next decision without waiting for its
        // timer.
        route.clear();
        routeStep = 0;
        return;
    }
    const glm::vec3 towards = route[routeStep] - here;
    // The walk is relative to where the player faces: it strafes while it aims elsewhere.
    const glm::vec3 forward = facingOf(player->look->horizontalAngle);
    // The facing direction turned a quarter to the right on the ground: facing (0, 0, -1) gives
    // (1, 0, 0).
    const glm::vec3 right{-forward.z, 0.0f, forward.x};
    glm::vec2 move{glm::dot(towards, right), glm::dot(towards, forward)};
    if (glm::length(move) > 1e-4f) move = glm::normalize(move);
    if (unstickLeft > 0.0f) {
        unstickLeft -= static_cast<float>(engine().clock().frameDelta());
        // Replaces the walk along the route for a moment with a sidestep that still pushes a
        // little forward, to slide round the obstacle.
        move = glm::vec2(unstickSide, 0.3f);
    }
    input.move = move;
    // Sprints only with no target in the sights and more than 8 m to the goal in a straight line,
    // not along the route.
    input.sprint = !aimedZone && flatDistance(routeGoal, here) > SprintDistance;
}

}  // namespace mg
