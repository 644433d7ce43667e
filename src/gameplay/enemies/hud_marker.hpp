#pragma once
#include "platform/engine/world_marker.hpp"

namespace mg {

class EnemyHealth;

// The on-screen marker above one enemy. The mission switches markers on and off as a
// whole (menus hide them); the renderer draws an enabled marker of a living enemy at
// anchor() in the marker's colour.
class HudMarker : public WorldMarker {
public:
    EnemyHealth* health = nullptr;

    // Enabled, on an active object, and its enemy alive.
    bool shown() const override;
};

}  // namespace mg
