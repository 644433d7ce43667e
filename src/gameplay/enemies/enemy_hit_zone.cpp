#include "gameplay/enemies/enemy_hit_zone.hpp"

#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/mission_hooks.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render_shape.hpp"

namespace mg {

namespace {

// A head shot flashes white and brightest; a body or limb hit flashes red, a limb less.
const Color HeadFlash{1.0f, 1.0f, 0.9f, 1.0f};
const Color WoundFlash{1.0f, 0.15f, 0.1f, 1.0f};

}  // namespace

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
    flashBody();
    health->TakeDamage(damage * damageMultiplier);
}

void EnemyHitZone::ApplyDamage(float damage, glm::vec3 force) {
    if (!health) return;
    flashBody();
    health->TakeDamage(damage * damageMultiplier, force);
}

void EnemyHitZone::flashBody() const {
    auto* shape = health->object().get<RenderShape>();
    if (!shape) return;
    const double now = engine().clock().gameTime();
    if (isHead())
        shape->flash(HeadFlash, 1.0f, now);
    else
        shape->flash(WoundFlash, damageMultiplier >= BodyMultiplier ? 0.8f : 0.55f, now);
}

}  // namespace mg
