/*
 * Asks the captain for the slot position on each call, so the target follows its movement.
 */
#include "gameplay/enemies/formation_follower.hpp"

#include "gameplay/enemies/squad_leader.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

glm::vec3 FormationFollower::target() const {
    return leader ? leader->slotPosition(slot) : object().worldPosition();
}

}  // namespace mg
