/*
 * Adds the enemy's survival to the base marker's own conditions.
 */
#include "gameplay/enemies/hud_marker.hpp"

#include "gameplay/enemies/enemy_health.hpp"

namespace mg {

bool HudMarker::shown() const {
    return WorldMarker::shown() && health && !health->dead();
}

}  // namespace mg
