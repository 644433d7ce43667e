/*
 * Builds enemy soldiers and squads as scene objects and wires their components to one another.
 * addSoldier gives a soldier his look, one health, the hit zones that report to it, and an AI and
 * a marker that read it. addSquad calls addSoldier for the captain and for each follower, sets
 * them out in rows behind him and lists the followers in the squad's setter. The components hold
 * plain pointers to each other, so what is pointed at is added first.
 */
#include "content/world/enemy_object.hpp"
#include <string_view>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "content/world/soldier_animation.hpp"
#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/enemies/formation_follower.hpp"
#include "gameplay/enemies/hud_marker.hpp"
#include "gameplay/enemies/squad_leader.hpp"
#include "gameplay/enemies/squad_member_setter.hpp"
#include "gameplay/physics/collider.hpp"
#include "platform/engine/animated_model.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/scene_object.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};

// A soldier about 1.8 m tall, feet at the origin, facing -z.
constexpr float HeadHeight = 1.67f;
// The head spans 1.52 to 1.82 m in height. The zones overlap slightly from top to bottom, so no
// shot passes between them: the body reaches from 0.87 to 1.53 and the legs from the ground to
// 0.9.
constexpr float HeadRadius = 0.15f;
constexpr float ChestHeight = 1.2f;
constexpr glm::vec3 BodyHalf{0.25f, 0.33f, 0.15f};
constexpr float ArmOffset = 0.34f;
constexpr glm::vec3 ArmHalf{0.07f, 0.3f, 0.07f};
constexpr float HipHeight = 0.45f;
constexpr glm::vec3 LegsHalf{0.22f, 0.45f, 0.12f};

// A soldier's flash is drawn larger than the weapon in hand's, so that it shows at range.
constexpr float SoldierFlashScale = 3.0f;

// What a soldier wears over his uniform: the first of a squad his cap, the others their
// helmets, every other one a vest; the side's colour on all of it.
std::vector<std::string> kit(std::string_view name) {
    const bool captain = name == "Soldier1";
    // Goes by the last character of the name: Soldier3 and Soldier5 wear a vest, Soldier2 and
    // Soldier4 do not, and Soldier11 does. The empty test must come first, as back() on an empty
    // string is undefined.
    const bool vest = captain || (!name.empty() && (name.back() - '0') % 2 == 1);
    std::vector<std::string> parts{"body", "rifle", captain ? "cap" : "helmet"};
    if (vest) parts.emplace_back("vest");
    return parts;
}

void addLook(SceneObject& soldier, Color colour) {
    // The shape has no parts of its own: it carries the walk cycle, the hit flashes and the
    // muzzle that the model shows.
    auto& shape = soldier.add<RenderShape>();
    shape.stationary = false;
    shape.muzzleFlashScale = SoldierFlashScale;
    auto& look = soldier.add<AnimatedModel>();
    look.model = "soldier";
    look.side = colour;
    // Reads the object's name, so the soldier must already be named when his look is added.
    look.parts = kit(soldier.name);
    auto& animation = soldier.add<SoldierAnimation>();
    animation.look = &look;
    animation.shape = &shape;
}

void addHitZone(SceneObject& soldier, EnemyHealth& health, std::string_view name,
                glm::vec3 position, CollisionShape shape, float multiplier) {
    // A child of the soldier, so the zone moves and turns with him and position is measured from
    // his feet.
    SceneObject& zone = soldier.createChild(std::string(name));
    zone.tag = tags::enemyHitZone;
    zone.transform.position = position;
    auto& hitZone = zone.add<EnemyHitZone>();
    hitZone.damageMultiplier = multiplier;
    // Every zone of a soldier points at the same EnemyHealth, so hits on different parts wear down
    // one health, each scaled by its zone's multiplier.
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

    // Added before the zones, the AI and the marker, which all keep its address.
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
    // The squad object keeps its default transform, so center, given local to parent, holds for
    // the soldiers under it as well.
    SceneObject& squad = parent.createChild("Squad" + std::to_string(squads + 1));

    const glm::quat facing = yawRotation(facingDegrees);
    // Soldiers face -z, so +z turned by the facing points behind them. At 90 degrees they face -x,
    // with back along +x and right along -z.
    const glm::vec3 back = facing * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = facing * glm::vec3(1.0f, 0.0f, 0.0f);
    // Made whatever count says, so a squad has its captain even for a count of 0.
    SceneObject& first = addSoldier(squad, "Soldier1", center, facingDegrees, colour);
    auto& captain = first.add<SquadLeader>();
    // The route is turned into world positions once, here; moving parent afterwards does not move
    // it. The w of 1 makes the parent's translation count.
    const glm::mat4 toWorld = parent.worldMatrix();
    for (const glm::vec3& waypoint : patrolRoute)
        captain.patrolRoute.push_back(glm::vec3(toWorld * glm::vec4(waypoint, 1.0f)));

    auto& setter = squad.add<SquadMemberSetter>();
    setter.captain = &captain;
    for (int i = 1; i < count; ++i) {
        // Followers fill the rows left to right: Soldier2 has slot 0, row 1, left; Soldier3 slot
        // 1, row 1, right; Soldier4 slot 2, row 2, left. Each stands half a SlotSpacing to the
        // side of the captain's line.
        const int slot = i - 1;
        const int rowNumber = slot / 2 + 1;  // two to a row
        const float row = static_cast<float>(rowNumber);
        const float side = slot % 2 == 0 ? -0.5f : 0.5f;
        const glm::vec3 place = center + back * (SquadLeader::RowSpacing * row) +
                                right * (SquadLeader::SlotSpacing * side);
        SceneObject& member =
            addSoldier(squad, "Soldier" + std::to_string(i + 1), place, facingDegrees, colour);
        // Added in slot order, so a follower's index in squadMembers is the slot he was placed in.
        setter.squadMembers.push_back(&member.add<FormationFollower>());
    }
    return captain;
}

}  // namespace mg
