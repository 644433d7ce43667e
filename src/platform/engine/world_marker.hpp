#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"

namespace mg {

// A screen-space icon that the world renderer draws over an object (an enemy's head), held
// at the screen's edge while the object is out of view. Only shown markers are drawn; a
// game marker decides what "shown" means beyond being enabled on an active object.
class WorldMarker : public Component {
public:
    static constexpr float DefaultHeight = 2.2f;  // above the object's origin

    Color color = Color::bytes(230, 40, 40);
    float height = DefaultHeight;

    virtual bool shown() const { return isActiveAndEnabled(); }
    glm::vec3 anchor() const;
};

}  // namespace mg
