/*
 * Builds enemy soldiers, alone or in squads, as scene objects under a given parent. addSquad
 * creates a squad object, fills it through addSoldier, makes the first soldier the captain and
 * lists the others for the SquadMemberSetter. addSoldier adds the visible body, then the hit
 * zones, AI and HUD marker, which share that soldier's one EnemyHealth. Body and hit zones are
 * largely sized from the same constants, so changing one of these moves what is seen and what can
 * be hit together.
 */
#include "content/enemy_object.hpp"

#include <string_view>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/enemies/formation_follower.hpp"
#include "gameplay/enemies/hud_marker.hpp"
#include "gameplay/enemies/squad_leader.hpp"
#include "gameplay/enemies/squad_member_setter.hpp"
#include "gameplay/physics/collider.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

namespace {

constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};

// A soldier about 1.8 m tall, feet at the origin, facing -z.
constexpr float HeadHeight = 1.67f;
constexpr float HeadRadius = 0.15f;
constexpr float ChestHeight = 1.2f;
// Half extents, as the hit zones take them; the drawn boxes take full sizes, hence the 2.0f * in
// addLook. The torso spans 0.87 to 1.53 m in height.
constexpr glm::vec3 BodyHalf{0.25f, 0.33f, 0.15f};
constexpr float ArmOffset = 0.34f;
constexpr glm::vec3 ArmHalf{0.07f, 0.3f, 0.07f};
// The middle of the legs, equal to LegsHalf.y so that their box stands on the ground: 0 to 0.9 m.
constexpr float HipHeight = 0.45f;
constexpr glm::vec3 LegsHalf{0.22f, 0.45f, 0.12f};

const Color Skin = Color::bytes(214, 170, 130);
const Color Boots = Color::bytes(40, 34, 28);
const Color Gunmetal = Color::bytes(50, 52, 56);

// Scales the colour but keeps its alpha. Nothing is clamped, so a factor above 1 can push a
// channel out of range.
Color shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

void addLook(SceneObject& soldier, Color colour) {
    auto& look = soldier.add<RenderShape>();
    look.stationary = false;
    const Color trousers = shade(colour, 0.75f);
    using Limb = RenderPart::Limb;
    // Each leg is one piece from the hip to the sole, boot included, so that it swings whole.
    const float legTop = HipHeight + LegsHalf.y;
    for (const auto& [side, limb] : {std::pair{-0.11f, Limb::LeftLeg}, {0.11f, Limb::RightLeg}}) {
        // With legTop at 0.9 the trousers span 0.1 to 0.9 m and meet the boot, which fills 0 to
        // 0.1. asLimb follows each box because both pieces must swing with the same leg.
        look.box({side, 0.5f * legTop + 0.05f, 0.0f}, {0.18f, legTop - 0.1f, 0.2f}, trousers)
            .asLimb(limb)
            .box({side, 0.05f, -0.03f}, {0.19f, 0.1f, 0.28f}, Boots)
            .asLimb(limb);
    }
    // Of these parts only the left arm is marked as a limb.
    look.box({0.0f, ChestHeight, 0.0f}, 2.0f * BodyHalf, colour)
        .box({-ArmOffset, ChestHeight, 0.0f}, 2.0f * ArmHalf, colour)
        .asLimb(Limb::LeftArm)
        .box({ArmOffset, ChestHeight, 0.0f}, 2.0f * ArmHalf, colour)
        .sphere({0.0f, HeadHeight, 0.0f}, HeadRadius, Skin)
        .box({0.0f, HeadHeight + 0.09f, 0.0f}, {0.32f, 0.12f, 0.32f}, shade(colour, 0.6f))
        .box({0.18f, 1.25f, -0.35f}, {0.06f, 0.09f, 0.7f}, Gunmetal);
    // 2 cm beyond the front of the gun's box, which ends at z = -0.7.
    look.muzzle = glm::vec3(0.18f, 1.27f, -0.72f);
}

// The position is relative to the soldier, so the zone moves and turns with it. The zone keeps a
// plain pointer to health, which must therefore outlive it.
void addHitZone(SceneObject& soldier, EnemyHealth& health, std::string_view name,
                glm::vec3 position, CollisionShape shape, float multiplier) {
    SceneObject& zone = soldier.createChild(std::string(name));
    zone.tag = EnemyHitZone::Tag;
    zone.transform.position = position;
    auto& hitZone = zone.add<EnemyHitZone>();
    hitZone.damageMultiplier = multiplier;
    hitZone.health = &health;
    zone.add<Collider>(shape, collision::HitZone, true);
}

// Positive degrees turn counterclockwise seen from above: 90 takes a soldier facing -z to face -x.
glm::quat yawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Up);
}

}  // namespace

SceneObject& addSoldier(SceneObject& parent, std::string name, glm::vec3 position, float yawDegrees,
                        Color colour) {
    SceneObject& soldier = parent.createChild(std::move(name));
    soldier.transform.position = position;
    soldier.transform.rotation = yawRotation(yawDegrees);
    addLook(soldier, colour);

    // Created before the zones, the AI and the marker because each is given its address.
    auto& health = soldier.add<EnemyHealth>();
    addHitZone(soldier, health, "Head", {0.0f, HeadHeight, 0.0f},
               CollisionShape::sphere(HeadRadius), EnemyHitZone::HeadMultiplier);
    addHitZone(soldier, health, "Body", {0.0f, ChestHeight, 0.0f}, CollisionShape::box(BodyHalf),
               EnemyHitZone::BodyMultiplier);
    addHitZone(soldier, health, "LeftArm", {-ArmOffset, ChestHeight, 0.0f},
               CollisionShape::box(ArmHalf), EnemyHitZone::LimbMultiplier);
    addHitZone(soldier, health, "RightArm", {ArmOffset, ChestHeight, 0.0f},
               CollisionShape::box(ArmHalf), EnemyHitZone::LimbMultiplier);
    // One box covers both legs and the gap between them.
    addHitZone(soldier, health, "Legs", {0.0f, HipHeight, 0.0f}, CollisionShape::box(LegsHalf),
               EnemyHitZone::LimbMultiplier);

    auto& ai = soldier.add<EnemyAi>();
    ai.health = &health;
    auto& marker = soldier.add<HudMarker>();
    marker.health = &health;
    return soldier;
}

// The count includes the captain, who is created even when it is 0 or less. Center and patrolRoute
// are given in the parent's space.
SquadLeader& addSquad(SceneObject& parent, glm::vec3 center, int count, Color colour,
                      const std::vector<glm::vec3>& patrolRoute, float facingDegrees) {
    int squads = 0;
    for (const auto& child : parent.children())
        if (child->name.starts_with("Squad")) ++squads;
    SceneObject& squad = parent.createChild("Squad" + std::to_string(squads + 1));

    const glm::quat facing = yawRotation(facingDegrees);
    // Soldiers face -z, so their local +z points behind them.
    const glm::vec3 back = facing * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = facing * glm::vec3(1.0f, 0.0f, 0.0f);
    SceneObject& first = addSoldier(squad, "Soldier1", center, facingDegrees, colour);
    auto& captain = first.add<SquadLeader>();
    // Waypoints are converted to world space once, here; moving the parent later leaves the route
    // where it was.
    const glm::mat4 toWorld = parent.worldMatrix();
    for (const glm::vec3& waypoint : patrolRoute)
        captain.patrolRoute.push_back(glm::vec3(toWorld * glm::vec4(waypoint, 1.0f)));

    auto& setter = squad.add<SquadMemberSetter>();
    setter.captain = &captain;
    for (int i = 1; i < count; ++i) {
        // Followers stand in pairs behind the captain, left then right: i = 4 gives slot 3, so row
        // 2 on the right.
        const int slot = i - 1;
        const float row = static_cast<float>(slot / 2 + 1);
        const float side = slot % 2 == 0 ? -0.5f : 0.5f;
        const glm::vec3 place = center + back * (SquadLeader::RowSpacing * row) +
                                right * (SquadLeader::SlotSpacing * side);
        SceneObject& member =
            addSoldier(squad, "Soldier" + std::to_string(i + 1), place, facingDegrees, colour);
        setter.squadMembers.push_back(&member.add<FormationFollower>());
    }
    return captain;
}

}  // namespace mg
