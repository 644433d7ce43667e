#include "content/world/enemy_object.hpp"
#include <string_view>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "content/world/soldier_pose.hpp"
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
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};

// A soldier about 1.8 m tall, feet at the origin, facing -z.
constexpr float HeadHeight = 1.67f;
constexpr float HeadRadius = 0.15f;
constexpr float ChestHeight = 1.2f;
constexpr glm::vec3 BodyHalf{0.25f, 0.33f, 0.15f};
constexpr float ArmOffset = 0.34f;
constexpr glm::vec3 ArmHalf{0.07f, 0.3f, 0.07f};
constexpr float HipHeight = 0.45f;
constexpr glm::vec3 LegsHalf{0.22f, 0.45f, 0.12f};

const Color Skin = Color::bytes(214, 170, 130);
const Color Boots = Color::bytes(40, 34, 28);
const Color Gunmetal = Color::bytes(50, 52, 56);
const Color Furniture = Color::bytes(70, 58, 44);
// A soldier's flash is drawn larger than the weapon in hand's, so that it shows at range.
constexpr float SoldierFlashScale = 3.0f;

glm::quat Forward(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
}

const glm::quat RifleAlongZ = Forward(90.0f);

Color shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

void addRifle(SceneObject& soldier, SoldierPose& pose) {
    SceneObject& rifle = soldier.createChild("Rifle");
    auto& look = rifle.add<RenderShape>();
    look.stationary = false;
    // Held by the grip at the origin, the barrel along -z.
    look.box({0.0f, 0.03f, -0.08f}, {0.055f, 0.08f, 0.34f}, Gunmetal)
        .cylinder({0.0f, 0.045f, -0.42f}, 0.012f, 0.36f, Gunmetal, RifleAlongZ)
        .box({0.0f, 0.035f, -0.33f}, {0.06f, 0.06f, 0.2f}, Furniture)
        .box({0.0f, -0.07f, -0.14f}, {0.035f, 0.16f, 0.06f}, Gunmetal, Forward(-12.0f))
        .box({0.0f, -0.04f, 0.0f}, {0.035f, 0.09f, 0.045f}, Furniture, Forward(-15.0f))
        .box({0.0f, 0.01f, 0.2f}, {0.045f, 0.1f, 0.26f}, Furniture);
    pose.rifle = &rifle;
    pose.rifleMuzzle = {0.0f, 0.045f, -0.61f};
}

void addLook(SceneObject& soldier, Color colour) {
    auto& look = soldier.add<RenderShape>();
    look.stationary = false;
    look.muzzleFlashScale = SoldierFlashScale;
    const Color trousers = shade(colour, 0.75f);
    const Color gear = shade(colour, 0.55f);
    using Limb = RenderPart::Limb;
    // Each leg is one piece from the hip to the sole, boot included, so that it swings whole.
    const float legTop = HipHeight + LegsHalf.y;
    for (const auto& [side, limb] : {std::pair{-0.11f, Limb::LeftLeg}, {0.11f, Limb::RightLeg}}) {
        look.box({side, 0.5f * legTop + 0.05f, 0.0f}, {0.18f, legTop - 0.1f, 0.2f}, trousers)
            .asLimb(limb)
            .box({side, 0.05f, -0.03f}, {0.19f, 0.1f, 0.28f}, Boots)
            .asLimb(limb);
    }
    look.box({0.0f, ChestHeight, 0.0f}, 2.0f * BodyHalf, colour)
        // The vest with its pouches and the belt.
        .box({0.0f, ChestHeight + 0.06f, 0.0f}, {0.46f, 0.42f, 0.34f}, gear)
        .box({0.0f, ChestHeight - 0.06f, -0.17f}, {0.36f, 0.12f, 0.06f}, shade(gear, 0.85f))
        .box({0.0f, ChestHeight - 0.3f, 0.0f}, {0.5f, 0.07f, 0.32f}, Boots);
    SoldierPose& pose = soldier.add<SoldierPose>();
    pose.body = &look;
    pose.leftArm = look.parts.size();
    look.box({-ArmOffset, ChestHeight, 0.0f}, 2.0f * ArmHalf, colour).asLimb(Limb::LeftArm);
    pose.rightArm = look.parts.size();
    look.box({ArmOffset, ChestHeight, 0.0f}, 2.0f * ArmHalf, colour)
        .asLimb(Limb::RightArm)
        .sphere({0.0f, HeadHeight, 0.0f}, HeadRadius, Skin)
        // A helmet over the head's crown, its rim a little wider.
        .sphere({0.0f, HeadHeight + 0.05f, 0.01f}, HeadRadius + 0.02f, gear)
        .cylinder({0.0f, HeadHeight + 0.02f, 0.01f}, HeadRadius + 0.04f, 0.03f, gear);
    addRifle(soldier, pose);
}

void addHitZone(SceneObject& soldier, EnemyHealth& health, std::string_view name,
                glm::vec3 position, CollisionShape shape, float multiplier) {
    SceneObject& zone = soldier.createChild(std::string(name));
    zone.tag = tags::enemyHitZone;
    zone.transform.position = position;
    auto& hitZone = zone.add<EnemyHitZone>();
    hitZone.damageMultiplier = multiplier;
    hitZone.health = &health;
    zone.add<Collider>(shape, collision::HitZone, true);
}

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

    auto& health = soldier.add<EnemyHealth>();
    addHitZone(soldier, health, "Head", {0.0f, HeadHeight, 0.0f},
               CollisionShape::sphere(HeadRadius), EnemyHitZone::HeadMultiplier);
    addHitZone(soldier, health, "Body", {0.0f, ChestHeight, 0.0f}, CollisionShape::box(BodyHalf),
               EnemyHitZone::BodyMultiplier);
    addHitZone(soldier, health, "LeftArm", {-ArmOffset, ChestHeight, 0.0f},
               CollisionShape::box(ArmHalf), EnemyHitZone::LimbMultiplier);
    addHitZone(soldier, health, "RightArm", {ArmOffset, ChestHeight, 0.0f},
               CollisionShape::box(ArmHalf), EnemyHitZone::LimbMultiplier);
    addHitZone(soldier, health, "Legs", {0.0f, HipHeight, 0.0f}, CollisionShape::box(LegsHalf),
               EnemyHitZone::LimbMultiplier);

    auto& ai = soldier.add<EnemyAi>();
    ai.health = &health;
    auto& marker = soldier.add<HudMarker>();
    marker.health = &health;
    return soldier;
}

SquadLeader& addSquad(SceneObject& parent, glm::vec3 center, int count, Color colour,
                      const std::vector<glm::vec3>& patrolRoute, float facingDegrees) {
    int squads = 0;
    for (const auto& child : parent.children())
        if (child->name.starts_with("Squad")) ++squads;
    SceneObject& squad = parent.createChild("Squad" + std::to_string(squads + 1));

    const glm::quat facing = yawRotation(facingDegrees);
    const glm::vec3 back = facing * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = facing * glm::vec3(1.0f, 0.0f, 0.0f);
    SceneObject& first = addSoldier(squad, "Soldier1", center, facingDegrees, colour);
    auto& captain = first.add<SquadLeader>();
    const glm::mat4 toWorld = parent.worldMatrix();
    for (const glm::vec3& waypoint : patrolRoute)
        captain.patrolRoute.push_back(glm::vec3(toWorld * glm::vec4(waypoint, 1.0f)));

    auto& setter = squad.add<SquadMemberSetter>();
    setter.captain = &captain;
    for (int i = 1; i < count; ++i) {
        const int slot = i - 1;
        const int rowNumber = slot / 2 + 1;  // two to a row
        const float row = static_cast<float>(rowNumber);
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
