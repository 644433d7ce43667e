#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/component.hpp"
#include "platform/ui/color.hpp"

namespace mg {

// One solid piece of an object's look, placed in the object's own frame (its scale applies).
struct RenderPart {
    enum class Kind { Box, Capsule, Sphere };

    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    // Full extents: a box's width, height and depth; a capsule's diameter (x) and total
    // height along its y axis (y); a sphere's diameter (x).
    glm::vec3 size{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Color color;
};

// What the world renderer draws for an object: a few coloured boxes, capsules and spheres.
// Level boxes, soldiers, weapon models and grenades all carry one. Drawn only while the
// object is active in the scene and the shape is visible.
class RenderShape : public Component {
public:
    std::vector<RenderPart> parts;
    Color tint;  // multiplies every part's colour (hit flashes, fading bodies)
    bool visible = true;
    // Weapon models: where the shots leave the barrel, in the object's frame.
    std::optional<glm::vec3> muzzle;

    RenderShape& box(glm::vec3 center, glm::vec3 size, Color color,
                     glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    RenderShape& capsule(glm::vec3 center, float radius, float height, Color color);
    RenderShape& sphere(glm::vec3 center, float radius, Color color);
};

}  // namespace mg
