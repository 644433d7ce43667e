#include "gameplay/enemies/enemy_hit_zone.hpp"

#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/mission_hooks.hpp"

namespace mg {

void EnemyHitZone::ApplyDamage(float damage) {
    if (!health) return;
    if (MissionHooks* mission = MissionHooks::live()) {
        // Hidden first, so that a head shot restarts the banner within the same hit.
        mission->HideHeadShotText();
        if (isHead()) {
            mission->AddHeadShot();
            mission->ShowHeadShotText();
        }
    }
    health->TakeDamage(damage * damageMultiplier);
}

void EnemyHitZone::ApplyDamage(float damage, glm::vec3 force) {
    if (!health) return;
    health->TakeDamage(damage * damageMultiplier, force);
}

}  // namespace mg
