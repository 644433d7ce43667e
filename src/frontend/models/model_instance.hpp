#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/color.hpp"

namespace mg {

class AnimatedModel;

// One model to draw this frame: the look that says which model, parts, side and clips, its
// place in the world and the hit flash it shows (the colour, its strength in alpha).
struct ModelInstance {
    const AnimatedModel* look = nullptr;
    glm::mat4 world{1.0f};
    Color flash{1.0f, 1.0f, 1.0f, 0.0f};
};

// One still model to draw this frame: which model, the matrix that takes the unit box about
// the origin onto the box it fills in the world, and the colour its side materials take.
struct StillModelInstance {
    const std::string* model = nullptr;
    glm::mat4 box{1.0f};
    Color color;
};

}  // namespace mg
