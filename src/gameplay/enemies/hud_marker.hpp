#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/component.hpp"
#include "platform/ui/color.hpp"

namespace mg {

class EnemyHealth;

// The on-screen marker above one enemy. The mission switches markers on and off as a
// whole (menus hide them); the renderer draws an enabled marker of a living enemy at
// anchor() in the marker's colour.
class HudMarker : public Component {
public:
    static constexpr float DefaultHeight = 2.2f;  // above the enemy's feet, over the head

    EnemyHealth* health = nullptr;
    Color color = Color::bytes(230, 40, 40);
    float height = DefaultHeight;

    // Enabled, on an active object, and its enemy alive.
    bool shown() const;
    glm::vec3 anchor() const;
};

}  // namespace mg
