#pragma once
#include <string>

#include <glm/glm.hpp>

namespace mg {

// How a surface is drawn: a colour, an optional picture and the picture's offset, which
// scrolling backgrounds move over time.
struct Material {
    glm::vec4 color{1.0f};
    std::string texture;
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};
};

}  // namespace mg
