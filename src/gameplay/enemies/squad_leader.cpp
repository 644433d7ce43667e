/*
 * Moves a squad as one formation: the captain follows a looping route, and follower positions are
 * computed from its current pose. Slots are renumbered at start, after a member's death and after
 * a handover, which keeps each follower's leader and slot in step with the list. When the captain
 * dies, the route and living members pass to a new SquadLeader on the first living follower.
 */
#include "gameplay/enemies/squad_leader.hpp"

#include <algorithm>

#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/formation_follower.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

namespace {

bool alive(const FormationFollower& member) {
    const auto* health = member.object().get<EnemyHealth>();
    return health && !health->dead();
}

float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void SquadLeader::onStart() {
    renumberSlots();
}

glm::vec3 SquadLeader::patrolTarget() {
    if (patrolRoute.empty()) return object().worldPosition();
    // Wraps an index past the end before it is used: 5 on a route of 4 points becomes 1.
    currentWaypoint %= static_cast<int>(patrolRoute.size());
    if (flatDistance(object().worldPosition(), patrolRoute[currentWaypoint]) < WaypointReach)
        currentWaypoint = (currentWaypoint + 1) % static_cast<int>(patrolRoute.size());
    return patrolRoute[currentWaypoint];
}

glm::vec3 SquadLeader::slotPosition(int slot) const {
    const glm::quat facing = object().transform.rotation;
    const glm::vec3 back = facing * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = facing * glm::vec3(1.0f, 0.0f, 0.0f);
    // Slot 3 gives 3 / 2 + 1 = row 2, so it stands 4.4 m back and 0.9 m to the right.
    const int rowNumber = slot / 2 + 1;  // two to a row
    const float row = static_cast<float>(rowNumber);
    const float side = slot % 2 == 0 ? -0.5f : 0.5f;
    return object().worldPosition() + back * (RowSpacing * row) + right * (SlotSpacing * side);
}

void SquadLeader::alertSquad(glm::vec3 playerPosition) {
    // The quiet form is used because Notice would tell the squad again.
    if (auto* ai = object().get<EnemyAi>()) ai->NoticeQuietly(playerPosition);
    for (FormationFollower* member : squadMembers)
        if (auto* ai = member->object().get<EnemyAi>()) ai->NoticeQuietly(playerPosition);
}

SquadLeader* SquadLeader::handOver() {
    const auto next = std::find_if(squadMembers.begin(), squadMembers.end(),
                                   [](const FormationFollower* m) { return alive(*m); });
    if (next == squadMembers.end()) {
        squadMembers.clear();
        return nullptr;
    }
    FormationFollower& successor = **next;
    auto& captain = successor.object().add<SquadLeader>();
    captain.patrolRoute = patrolRoute;
    captain.currentWaypoint = currentWaypoint;
    for (FormationFollower* member : squadMembers)
        if (member != &successor && alive(*member)) captain.squadMembers.push_back(member);
    successor.leader = nullptr;
    successor.setEnabled(false);
    squadMembers.clear();
    // The list was filled after the component was added, so the followers get their new leader and
    // slots here.
    captain.renumberSlots();
    return &captain;
}

void SquadLeader::memberDied(FormationFollower& member) {
    std::erase(squadMembers, &member);
    member.leader = nullptr;
    renumberSlots();
}

void SquadLeader::renumberSlots() {
    int slot = 0;
    for (FormationFollower* member : squadMembers) {
        member->leader = this;
        member->slot = slot++;
    }
}

}  // namespace mg
