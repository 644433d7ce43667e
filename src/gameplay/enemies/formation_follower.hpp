#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class SquadLeader;

// A squad member that holds its formation slot behind the captain while the squad
// patrols.
class FormationFollower : public Component {
public:
    SquadLeader* leader = nullptr;
    int slot = 0;

    // The slot's world position, or this member's own position without a captain.
    glm::vec3 target() const;
};

}  // namespace mg
