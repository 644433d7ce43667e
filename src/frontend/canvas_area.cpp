/*
 * Computes the canvas rectangle and maps points into it, treating a zero-sized drawable as one
 * pixel.
 */
#include "frontend/canvas_area.hpp"

#include <algorithm>
#include <cmath>

namespace mg {

CanvasArea CanvasArea::in(glm::ivec2 drawable) {
    const glm::ivec2 whole = glm::max(drawable, glm::ivec2(1));
    if (whole.x >= whole.y) return {glm::ivec2(0), whole};
    // A 900 by 1600 drawable gives 506 rows, starting at row 547.
    const int height =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(whole.x) / LetterboxAspect)));
    return {{0, (whole.y - height) / 2}, {whole.x, height}};
}

glm::vec2 CanvasArea::toCanvas(glm::vec2 drawablePixel) const {
    return glm::clamp(drawablePixel - glm::vec2(offset), glm::vec2(0.0f), glm::vec2(size));
}

}  // namespace mg
