#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/ui/ui_box.hpp"

namespace mg {

class Image;

// The outline an Image covers on screen, as a fan from points[0], with the texture
// coordinates (v down) of each point. Empty when nothing shows (fill amount 0, no area).
struct ImageShape {
    std::vector<glm::vec2> points;
    std::vector<glm::vec2> uvs;
};

// rect: the widget's rectangle in screen pixels. pictureSize: the picture's pixels, which
// preserveAspect fits into the rectangle; nullopt for a plain colour.
ImageShape imageShape(const Image& image, const UiBox& rect, std::optional<glm::vec2> pictureSize);

}  // namespace mg
