#include "gameplay/enemies/hud_marker.hpp"

#include "gameplay/enemies/enemy_health.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

bool HudMarker::shown() const {
    return isActiveAndEnabled() && health && !health->dead();
}

glm::vec3 HudMarker::anchor() const {
    return object().worldPosition() + glm::vec3(0.0f, height, 0.0f);
}

}  // namespace mg
