#include "presentation/mini_camera.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

void MiniCamera::onLateFrame() {
    // An object destroyed since the last frame changed the structure: look again rather
    // than follow a pointer that may be gone.
    if (engine().structureVersion() != seenStructure) {
        seenStructure = engine().structureVersion();
        if (Player) Player = engine().findWithTag(tags::player);
    }
    if (Player) {
        object().transform.position = Player->worldPosition();
        return;
    }
    Player = engine().findWithTag(tags::player);
}

}  // namespace mg
