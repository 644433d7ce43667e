/*
 * Drives one enemy from patrol to combat to death. At intervals it makes a decision: it looks and
 * listens for the player, picks a goal and sweeps one short step towards it through the physics
 * world. The frames in between only carry that decision out by walking, turning and firing.
 * Position and yaw are kept in world space and written to the object once a frame. A squad leader
 * or follower component on the same object supplies the patrol goals and passes on alarms and
 * deaths.
 */
#include "gameplay/enemies/enemy_ai.hpp"

#include <algorithm>
#include <cmath>

#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/formation_follower.hpp"
#include "gameplay/enemies/squad_leader.hpp"
#include "gameplay/enemies/view_angles.hpp"
#include "gameplay/physics/collision_layers.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render_shape.hpp"

namespace mg {

using angles::facingOf;
using angles::wrapDegrees;
using angles::yawOf;

namespace {

// Shared by all enemies. While off, they stand frozen and notice nothing, but Stop still works.
bool aiSwitchedOn = true;

constexpr float CapsuleRadius = 0.35f;
constexpr float CapsuleHeight = 1.8f;
constexpr float Clearance = 0.05f;     // the capsule starts this far above the floor
constexpr float Drop = 0.25f;          // each step presses down, keeping to the floor
constexpr float Arrived = 0.3f;        // metres from the goal
constexpr float StepLookahead = 1.5f;  // a step lasts this many decisions at most
constexpr float StuckProgress = 0.3f;  // of the planned step: less means it is blocked
constexpr float DetourDegrees = 60.0f;
constexpr float DetourTime = 1.0f;
constexpr float CatchUpDistance = 4.0f;  // a follower this far from its slot runs
constexpr float AimTolerance = 20.0f;    // degrees off the player at which it may fire
constexpr float SearchReach = 1.5f;      // at the last known place, it searches onward
constexpr float CoverSearchPause = 3.0f;
constexpr float CoverStay = 3.0f;
constexpr float CoverPauseAfter = 6.0f;
constexpr float CoverRingNear = 2.5f;
constexpr float CoverRingFar = 5.0f;
constexpr int CoverCandidates = 8;
constexpr float WaistHeight = 0.9f;
constexpr float StrideLength = 1.4f;  // metres walked in one full walk cycle
constexpr float GaitEase = 6.0f;      // how fast the stride follows the pace, per second
constexpr float MissOffset = 0.6f;    // metres beside the player that a miss passes

constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};

glm::vec3 flat(glm::vec3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

void EnemyAi::setGlobalEnabled(bool on) {
    aiSwitchedOn = on;
}

bool EnemyAi::globalEnabled() {
    return aiSwitchedOn;
}

// Falls off in a straight line between the two distances: with 0.6 at 5 m and 0.2 at 25 m, 15 m
// gives 0.4. The early returns also keep the division from meeting equal distances.
float EnemyAi::hitChance(float distance) const {
    if (distance <= tuning.nearDistance) return tuning.hitChanceNear;
    if (distance >= tuning.farDistance) return tuning.hitChanceFar;
    const float t = (distance - tuning.nearDistance) / (tuning.farDistance - tuning.nearDistance);
    return tuning.hitChanceNear + t * (tuning.hitChanceFar - tuning.hitChanceNear);
}

glm::vec3 EnemyAi::eyePosition() const {
    return position + Up * tuning.eyeHeight;
}

void EnemyAi::onStart() {
    world = PhysicsWorld::of(engine());
    player = FirstPersonPlayer::find(engine());
    shape = object().get<RenderShape>();
    const SceneObject* parent = object().parent();
    const glm::mat4 parentToWorld = parent ? parent->worldMatrix() : glm::mat4(1.0f);
    // The parent's transform is taken once, here; place keeps using it even if the parent moves
    // later.
    worldToParent = glm::inverse(parentToWorld);
    const glm::quat parentRotation = glm::quat_cast(glm::mat3(parentToWorld));
    parentRotationInverse = glm::inverse(parentRotation);
    position = object().worldPosition();
    yaw = yawOf(parentRotation * object().transform.rotation * glm::vec3(0.0f, 0.0f, -1.0f));
    // With the plan ending where it stands, the enemy stays put until its first decision.
    goal = planEnd = position;
    // Staggered, so that a squad does not decide all in the same frame.
    thinkTimer = engine().random().range(0.0f, tuning.thinkInterval);
    // Shots fired before this enemy started are not heard.
    heardUpTo = engine().clock().gameTime();
}

void EnemyAi::onFrame() {
    if (current == State::Dead || !aiSwitchedOn) return;
    const auto dt = static_cast<float>(engine().clock().frameDelta());
    // Besides skipping paused frames, this protects the division by dt in animate.
    if (dt <= 0.0f) return;
    thinkTimer -= dt;
    if (thinkTimer <= 0.0f) {
        // Added rather than assigned, so the overshoot is carried over: with an interval of 0.2, a
        // timer at -0.01 restarts at 0.19. One frame makes at most one decision.
        thinkTimer += tuning.thinkInterval;
        think();
    }
    const glm::vec3 before = position;
    // Walking and turning come before fire, which checks its aim against the new yaw.
    walk(dt);
    turn(dt);
    if (current == State::Combat) fire(dt);
    place();
    animate(dt, glm::length(position - before));
}

void EnemyAi::Notice(glm::vec3 playerPosition) {
    if (!aiSwitchedOn || current != State::Patrol) return;
    // The state changes before the squad is told, so an alert that comes back to this enemy stops
    // at the check above.
    NoticeQuietly(playerPosition);
    SquadLeader* squad = captain();
    if (!squad)
        if (FormationFollower* member = follower()) squad = member->leader;
    if (squad) squad->alertSquad(playerPosition);
}

// Enters combat without telling the squad. Only a patrolling enemy reacts, so a repeated notice
// does not restart the reaction delay.
void EnemyAi::NoticeQuietly(glm::vec3 playerPosition) {
    if (!aiSwitchedOn || current != State::Patrol) return;
    current = State::Combat;
    lastKnownPlayer = playerPosition;
    reactionLeft = tuning.reactionTime;
    burstLeft = 0;
    shotTimer = 0.0f;
}

// Gives the player's true position, seen or not, and looks the player up itself in case none has
// been found yet.
void EnemyAi::Alarm() {
    if (!player) player = FirstPersonPlayer::find(engine());
    if (player) Notice(player->position());
}

void EnemyAi::Stop() {
    if (current == State::Dead) return;
    current = State::Dead;
    playerInSight = false;
    if (shape) shape->gaitAmount = 0.0f;
    // handOver comes before the disabling. A captain is handled first, so an enemy with both
    // components does not also report a member's death.
    if (SquadLeader* squad = captain()) {
        squad->handOver();
        squad->setEnabled(false);
    } else if (FormationFollower* member = follower()) {
        member->leader->memberDied(*member);
    }
    setEnabled(false);
}

SquadLeader* EnemyAi::captain() const {
    auto* squad = object().get<SquadLeader>();
    return squad && squad->enabled() ? squad : nullptr;
}

// A non-null result has a leader, so callers use member->leader unchecked.
FormationFollower* EnemyAi::follower() const {
    auto* member = object().get<FormationFollower>();
    return member && member->enabled() && member->leader ? member : nullptr;
}

void EnemyAi::think() {
    if (!player) player = FirstPersonPlayer::find(engine());
    if (!player) return;
    // The order matters: look refreshes the sight and distance that chooseGoal reads, and planStep
    // needs the goal. Without a player the old plan stands.
    look();
    chooseGoal();
    planStep();
}

void EnemyAi::look() {
    const glm::vec3 from = eyePosition();
    const glm::vec3 toPlayer = player->eyePosition() - from;
    playerDistance = glm::length(toPlayer);
    playerInSight = false;
    if (!player->dead() && playerDistance <= tuning.sightRange && playerDistance > 0.0f) {
        const glm::vec3 across = flat(toPlayer);
        // In combat the view cone no longer applies and the enemy sees all round, walls
        // permitting.
        const bool inCone =
            current == State::Combat ||
            std::abs(wrapDegrees(yawOf(across) - yaw)) <= tuning.viewHalfAngleDegrees;
        // The ray is as long as the distance to the player's eye, so any hit lies in between and
        // blocks the view.
        if (inCone)
            playerInSight =
                !world || !world->raycast(from, toPlayer, playerDistance, collision::SightMask);
    }
    if (playerInSight) {
        lastKnownPlayer = player->position();
        Notice(lastKnownPlayer);
    }
    if (player->lastShotTime() > heardUpTo) {
        // Marked as heard even when out of range, so that walking closer later does not set off a
        // reaction to an old shot. Walls do not muffle sound.
        heardUpTo = player->lastShotTime();
        if (playerDistance <= tuning.hearingRadius) Notice(player->position());
    }
}

void EnemyAi::chooseGoal() {
    if (current == State::Combat) {
        chooseCombatGoal();
        return;
    }
    goalSpeed = tuning.walkSpeed;
    if (SquadLeader* squad = captain()) {
        goal = squad->patrolTarget();
    } else if (FormationFollower* member = follower()) {
        goal = member->target();
        if (glm::length(flat(goal - position)) > CatchUpDistance) goalSpeed = tuning.runSpeed;
    } else {
        goal = position;
    }
}

// Runs once per decision, so its timers count down by thinkInterval rather than frame time. Cover
// comes first, then the visible player, then the search for a lost one.
void EnemyAi::chooseCombatGoal() {
    coverRetry -= tuning.thinkInterval;
    if (inCover) {
        coverLeft -= tuning.thinkInterval;
        if (coverLeft > 0.0f) return;  // keeps running to, or crouching at, its cover
        inCover = false;
        // Leaving cover blocks a new search for 6 seconds; a failed search blocks the next for 3.
        coverRetry = CoverPauseAfter;
    }
    if (health && health->hitPoints < tuning.coverHealth && coverRetry <= 0.0f) {
        if (findCover()) return;
        coverRetry = CoverSearchPause;
    }
    if (playerInSight) {
        goalSpeed = tuning.walkSpeed;
        goal = playerDistance > tuning.engageDistance ? flat(player->position()) + Up * position.y
                                                      : position;
        return;
    }
    goalSpeed = tuning.runSpeed;
    // On reaching the last known place it is given the player's true position, so the hunt does
    // not run dry.
    if (glm::length(flat(lastKnownPlayer - position)) < SearchReach)
        lastKnownPlayer = player->position();
    goal = lastKnownPlayer;
}

// Tries 8 directions 45 degrees apart from a random start, alternating 2.5 and 5 m, and takes the
// first that works, not the best. Goal and speed stay untouched when none does.
bool EnemyAi::findCover() {
    if (!world) return false;
    const glm::vec3 playerEye = player->eyePosition();
    const glm::vec3 waist = position + Up * WaistHeight;
    const float start = engine().random().range(0.0f, 360.0f);
    for (int i = 0; i < CoverCandidates; ++i) {
        const float radius = i % 2 == 0 ? CoverRingNear : CoverRingFar;
        const glm::vec3 offset =
            facingOf(start + 360.0f * static_cast<float>(i) / CoverCandidates) * radius;
        // The way there must be clear, and from there the player's eye out of sight.
        if (world->raycast(waist, offset, radius + CapsuleRadius, collision::MovementMask))
            continue;
        const glm::vec3 spotEye = position + offset + Up * tuning.eyeHeight;
        const glm::vec3 toPlayer = playerEye - spotEye;
        if (!world->raycast(spotEye, toPlayer, glm::length(toPlayer), collision::SightMask))
            continue;
        goal = position + offset;
        goalSpeed = tuning.runSpeed;
        inCover = true;
        // The time to run there is added to the stay: at 4 m/s, a spot 5 m away gives 3 + 1.25 =
        // 4.25 seconds.
        coverLeft = CoverStay + radius / tuning.runSpeed;
        return true;
    }
    return false;
}

void EnemyAi::planStep() {
    const glm::vec3 toGoal = flat(goal - position);
    const float distance = glm::length(toGoal);
    if (distance < Arrived) {
        planEnd = position;
        planSpeed = 0.0f;
        return;
    }
    glm::vec3 direction = toGoal / distance;
    if (detourLeft > 0.0f) {
        detourLeft -= tuning.thinkInterval;
        direction = glm::angleAxis(glm::radians(detourAngle), Up) * direction;
    }
    // Half a decision longer than needed, so the enemy does not halt if the next decision comes a
    // little late: 3 m/s with 0.2 s gives 0.9 m. Capped so it does not overrun the goal.
    const float length = std::min(distance, goalSpeed * tuning.thinkInterval * StepLookahead);
    planSpeed = goalSpeed;
    if (!world) {
        planEnd = position + direction * length;
        return;
    }
    // The sweep works on the capsule's centre, 0.95 m above the feet; the same offset is taken off
    // the result.
    const glm::vec3 center = position + Up * (0.5f * CapsuleHeight + Clearance);
    const CharacterMove move =
        world->moveCharacter(center, direction * length - Up * Drop, CapsuleRadius, CapsuleHeight,
                             collision::MovementMask);
    planEnd = move.position - Up * (0.5f * CapsuleHeight + Clearance);
    // Too little progress means something is in the way. The next decisions head 60 degrees aside
    // for about a second, and each new block switches sides.
    if (glm::length(flat(planEnd - position)) < StuckProgress * length) {
        detourAngle = detourAngle > 0.0f ? -DetourDegrees : DetourDegrees;
        detourLeft = DetourTime;
    }
}

// Makes no collision test of its own: it follows the line to planEnd, height included, and relies
// on the sweep in planStep.
void EnemyAi::walk(float dt) {
    const glm::vec3 left = planEnd - position;
    const float distance = glm::length(left);
    if (distance < 1e-4f || planSpeed <= 0.0f) return;
    position += left * (std::min(distance, planSpeed * dt) / distance);
}

void EnemyAi::turn(float dt) {
    float target = yaw;
    if (current == State::Combat && playerInSight)
        target = yawOf(flat(player->position() - position));
    else if (glm::length(flat(planEnd - position)) > 1e-3f)
        target = yawOf(flat(planEnd - position));
    // With neither a visible player nor a step to walk, target equals yaw and the facing holds.
    const float error = wrapDegrees(target - yaw);
    const float most = tuning.turnSpeedDegrees * dt;
    // At 180 degrees per second, a frame of 1/60 s turns it by 3 degrees at most.
    yaw = wrapDegrees(yaw + std::clamp(error, -most, most));
}

void EnemyAi::fire(float dt) {
    if (!playerInSight || player->dead()) {
        // Losing sight drops the rest of the burst. The reaction delay also runs only while the
        // player is in view.
        burstLeft = 0;
        return;
    }
    if (reactionLeft > 0.0f) {
        reactionLeft -= dt;
        return;
    }
    const float aimError = wrapDegrees(yawOf(flat(player->position() - position)) - yaw);
    if (std::abs(aimError) > AimTolerance) return;
    shotTimer -= dt;
    // A loop, so that a long frame fires every shot that fell due in it. The intervals must add
    // time to shotTimer, or it would not end.
    while (shotTimer <= 0.0f) {
        if (burstLeft == 0)
            burstLeft = engine().random().range(tuning.burstMin, tuning.burstMax + 1);
        shoot();
        --burstLeft;
        shotTimer += burstLeft > 0
                         ? tuning.shotInterval
                         : engine().random().range(tuning.burstPauseMin, tuning.burstPauseMax);
    }
}

void EnemyAi::shoot() {
    ++fired;
    lastShot = engine().clock().gameTime();
    // A dice roll decides the hit, using the distance from the last look; the tracer only shows
    // the outcome.
    const bool hit = engine().random().range(0.0f, 1.0f) < hitChance(playerDistance);
    showShot(hit);
    if (!hit) return;
    ++hits;
    player->ApplyDamage(tuning.damagePerShot, position);
}

void EnemyAi::animate(float dt, float movedDistance) {
    if (!shape) return;
    // One stride cycle every StrideLength metres; the stride widens with the pace.
    const float speed = movedDistance / dt;
    // Driven by distance actually walked, so the feet keep step with the ground: 0.7 m is half a
    // cycle. Wrapping keeps the phase within one turn.
    shape->gaitPhase =
        std::fmod(shape->gaitPhase + movedDistance * glm::two_pi<float>() / StrideLength,
                  glm::two_pi<float>());
    const float target = std::min(1.0f, speed / tuning.runSpeed);
    // The cap at 1 stops a long frame from overshooting: 0.5 s would otherwise give a factor of 3.
    shape->gaitAmount += (target - shape->gaitAmount) * std::min(1.0f, GaitEase * dt);
}

void EnemyAi::showShot(bool hit) {
    if (!shape || !shape->muzzle) return;
    const double now = engine().clock().gameTime();
    shape->muzzleFlashTime = now;
    const glm::vec3 from = glm::vec3(object().worldMatrix() * glm::vec4(*shape->muzzle, 1.0f));
    // A miss streaks past the player's shoulder rather than into the eye.
    const glm::vec3 chest = player->position() + glm::vec3(0.0f, 0.4f, 0.0f);
    // For a shot straight up or down the cross product is zero; the small offset keeps normalize
    // from dividing by zero.
    const glm::vec3 across = glm::normalize(glm::cross(chest - from, Up) + glm::vec3(1e-4f));
    engine().effects().tracer(from, hit ? chest : chest + across * MissOffset, now);
}

// Undoes the conversion made in onStart. The rotation is built from yaw alone, so any initial tilt
// is lost and the enemy stands upright.
void EnemyAi::place() {
    object().transform.position = glm::vec3(worldToParent * glm::vec4(position, 1.0f));
    object().transform.rotation = parentRotationInverse * glm::angleAxis(glm::radians(yaw), Up);
}

}  // namespace mg
