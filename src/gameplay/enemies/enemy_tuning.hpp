#pragma once

namespace mg {

// How one enemy sees, hears, moves and shoots. The defaults are the balance the thirty
// layouts are tuned for.
struct EnemyTuning {
    float sightRange = 45.0f;            // metres
    float viewHalfAngleDegrees = 65.0f;  // either side of where the enemy faces
    float hearingRadius = 35.0f;         // gunfire within this distance is heard
    float eyeHeight = 1.6f;              // above the feet
    float walkSpeed = 1.5f;              // patrolling, metres per second
    float runSpeed = 3.0f;               // closing in or running to cover
    float turnSpeedDegrees = 240.0f;     // per second
    float reactionTime = 0.7f;           // from noticing to the first shot
    float thinkInterval = 0.25f;         // seconds between two decisions

    int burstMin = 3;
    int burstMax = 5;
    float shotInterval = 0.12f;
    float burstPauseMin = 1.0f;
    float burstPauseMax = 2.0f;
    float damagePerShot = 4.0f;

    // Chance that one shot hits: hitChanceNear up to nearDistance, falling linearly to
    // hitChanceFar at farDistance and beyond.
    float hitChanceNear = 0.5f;
    float hitChanceFar = 0.04f;
    float nearDistance = 6.0f;
    float farDistance = 45.0f;

    float engageDistance = 14.0f;  // closes in while the player is farther or unseen
    float coverHealth = 50.0f;     // below this many hit points it looks for cover
};

}  // namespace mg
