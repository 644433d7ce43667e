#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class FormationFollower;
class EnemyAi;

// The captain of a squad: walks the squad's patrol route, and keeps the formation slots
// that its followers hold behind it. When the captain dies the first living member takes
// the command, with the rest of the members and the route where the squad left it.
class SquadLeader : public Component {
public:
    static constexpr float SlotSpacing = 1.8f;    // sideways, between two slots of a row
    static constexpr float RowSpacing = 2.2f;     // backwards, between two rows
    static constexpr float WaypointReach = 1.0f;  // close enough to take the next waypoint

    std::vector<FormationFollower*> squadMembers;
    std::vector<glm::vec3> patrolRoute;  // world positions, walked in a loop
    int currentWaypoint = 0;

    // Where the captain walks while patrolling; moves on to the next waypoint once reached.
    glm::vec3 patrolTarget();
    // World position of follower slot `slot` (0, 1, ...): rows of two behind the captain.
    glm::vec3 slotPosition(int slot) const;
    // Every living member and the captain turn to the player at `playerPosition`.
    void alertSquad(glm::vec3 playerPosition);
    // The captain is dead: the first living member takes over. Returns the new captain,
    // or nullptr when nobody is left.
    SquadLeader* handOver();
    // A member is dead: it leaves the formation and the others close up.
    void memberDied(FormationFollower& member);

protected:
    void onStart() override;

private:
    // Gives every member this captain and its slot, in list order.
    void renumberSlots();
};

}  // namespace mg
