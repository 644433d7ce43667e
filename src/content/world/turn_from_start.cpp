/*
 * Overwrites the object's whole rotation with start on every enable.
 */
#include "content/world/turn_from_start.hpp"

#include "platform/engine/scene_object.hpp"

namespace mg {

void TurnFromStart::onEnable() {
    object().transform.rotation = start;
}

}  // namespace mg
