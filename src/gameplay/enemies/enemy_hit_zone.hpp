#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class EnemyHealth;

// One hittable part of an enemy (head, body, a limb). Its object carries the tag "EnemyHitZone"
// (tags::enemyHitZone) and a collider on the hit-zone collision layer, so that bullets, the
// auto-shoot ray and grenade blasts find it; the zone scales the damage and passes it to the
// enemy's health.
class EnemyHitZone : public Component {
public:
    static constexpr float HeadMultiplier = 2.0f;
    static constexpr float BodyMultiplier = 1.0f;
    static constexpr float LimbMultiplier = 0.75f;

    float damageMultiplier = BodyMultiplier;
    EnemyHealth* health = nullptr;

    // A bullet: reports the hit to the mission (the head-shot banner is hidden, and a zone
    // above 1.0 counts a head shot and shows it), then damage x multiplier goes to the
    // health. Runs on a dead enemy too, while its zones can still be hit.
    void ApplyDamage(float damage);
    // A blast: damage x multiplier and a push, with no report to the mission.
    void ApplyDamage(float damage, glm::vec3 force);

    bool isHead() const { return damageMultiplier > BodyMultiplier; }

private:
    // The enemy's look pulses: white for the head, red for the body, fainter for a limb.
    void flashBody() const;
};

}  // namespace mg
