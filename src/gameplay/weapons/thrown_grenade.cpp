/*
 * Builds a grenade as a rigid body, counts its fuse down by frame time and resolves the blast in a
 * single call. The blast collects the hit zones in its radius, reduces them to one per enemy, and
 * gives each one not behind a wall its damage and push. The player is handled separately, and the
 * object is destroyed last, whether or not a physics world was found.
 */
#include "gameplay/weapons/thrown_grenade.hpp"

#include <algorithm>
#include <vector>

#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/physics/rigid_body.hpp"
#include "gameplay/physics/world_pose.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/movement_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render_shape.hpp"

namespace mg {

namespace {

const Color GrenadeGreen = Color::bytes(62, 74, 46);
constexpr float GrenadeMass = 0.4f;
constexpr float Bounce = 0.45f;
constexpr float ExplosionLook = 2.5f;  // the fireball's widest radius, well inside the blast

// Whether a wall stands between the blast and a point.
bool shielded(const PhysicsWorld& world, glm::vec3 center, glm::vec3 point) {
    const glm::vec3 toPoint = point - center;
    const float distance = glm::length(toPoint);
    // A point exactly at the centre has no direction to cast along and counts as unshielded.
    return distance > 0.0f && world.raycast(center, toPoint, distance, collision::SightMask);
}

struct NearestZone {
    EnemyHitZone* zone;
    float distance;
};

// Each enemy takes the blast once, through the zone of it nearest to the blast.
std::vector<NearestZone> nearestZones(const std::vector<OverlapHit>& hits) {
    // Zones sharing a health are one enemy, and a nearer one replaces the entry: zones at 3.0 and
    // 2.0 leave only the one at 2.0. Zones without a health never match each other, so each keeps
    // its own entry.
    std::vector<NearestZone> nearest;
    for (const OverlapHit& hit : hits) {
        auto* zone = hit.object->get<EnemyHitZone>();
        if (!zone) continue;
        auto same = std::find_if(nearest.begin(), nearest.end(), [&](const NearestZone& n) {
            return n.zone->health == zone->health && zone->health;
        });
        if (same == nearest.end())
            nearest.push_back({zone, hit.distance});
        else if (hit.distance < same->distance)
            *same = {zone, hit.distance};
    }
    return nearest;
}

}  // namespace

SceneObject& ThrownGrenade::spawn(Engine& engine, glm::vec3 position, glm::vec3 velocity) {
    SceneObject& grenade = engine.createObject("thrownGrenade");
    // Put together while inactive, so that the body joins the world fully set up.
    grenade.setActive(false);
    grenade.transform.position = position;
    grenade.add<RenderShape>().sphere(glm::vec3(0.0f), Radius, GrenadeGreen);
    auto& body =
        grenade.add<RigidBody>(CollisionShape::sphere(Radius), GrenadeMass, collision::Grenade);
    body.restitution = Bounce;
    // The body is set to collide with the level alone, so it bounces off walls and floors but not
    // off characters.
    body.collidesWith = collision::Level;
    body.initialVelocity = velocity;
    grenade.add<ThrownGrenade>();
    grenade.setActive(true);
    return grenade;
}

// Halfway between the two radii, at 4.75, the share is (7 - 4.75) / 4.5 = 0.5. The clamp holds it
// at 1 inside the kill radius and at 0 beyond the blast.
float ThrownGrenade::falloff(float distance) {
    return std::clamp((BlastRadius - distance) / (BlastRadius - KillRadius), 0.0f, 1.0f);
}

void ThrownGrenade::onFrame() {
    fuse -= static_cast<float>(engine().clock().frameDelta());
    if (fuse <= 0.0f) Explode();
}

void ThrownGrenade::Explode() {
    // Keeps a second call from dealing the damage again.
    if (exploded) return;
    exploded = true;
    const glm::vec3 center = WorldPose::of(object()).position;
    engine().effects().explosion(center, ExplosionLook, engine().clock().gameTime());
    if (const PhysicsWorld* world = PhysicsWorld::of(engine())) {
        std::vector<OverlapHit> hits;
        world->overlapSphere(center, BlastRadius, collision::HitZone, hits);
        for (const NearestZone& n : nearestZones(hits)) {
            // The zone's own position serves the wall test and the push direction, while the
            // damage share uses the distance reported by the overlap.
            const glm::vec3 at = WorldPose::of(n.zone->object()).position;
            if (shielded(*world, center, at)) continue;
            const float share = falloff(n.distance);
            const glm::vec3 away = at - center;
            const float length = glm::length(away);
            // A zone exactly at the centre is pushed straight up, which avoids dividing by zero.
            const glm::vec3 push =
                (length > 0.0f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f)) * MaxForce * share;
            n.zone->ApplyDamage(MaxDamage * share, push);
        }
        if (FirstPersonPlayer* player = FirstPersonPlayer::find(engine())) {
            // Measured to the side of the capsule: a player 5.15 away counts as 4.75 and takes
            // half of 60, so 30. The floor of 0 covers a centre inside the capsule's radius.
            const float distance = std::max(
                0.0f, glm::length(player->position() - center) - MovementControl::CapsuleRadius);
            // Cover is judged at the eyes, so a wall lower than that does not protect.
            if (distance < BlastRadius && !shielded(*world, center, player->eyePosition()))
                player->ApplyDamage(PlayerMaxDamage * falloff(distance));
        }
    }
    engine().destroy(object());
}

}  // namespace mg
