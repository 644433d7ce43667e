#pragma once
#include <glm/glm.hpp>

namespace mg {

// Where the game's landscape screen sits in the window's drawable. The game is made for a
// phone held sideways: a window at least as wide as it is tall is all canvas, and a window
// taller than wide shows a 16:9 band across its full width, centred, with black bars above
// and below, instead of squeezing the landscape layout into a portrait screen.
struct CanvasArea {
    static constexpr float LetterboxAspect = 16.0f / 9.0f;

    glm::ivec2 offset{0};  // drawable pixels from the top-left corner, y down
    glm::ivec2 size{1};

    static CanvasArea in(glm::ivec2 drawable);

    bool letterboxed(glm::ivec2 drawable) const { return size != drawable; }
    // A drawable pixel as a pixel of the canvas; points on the bars keep to its nearest edge.
    glm::vec2 toCanvas(glm::vec2 drawablePixel) const;
};

}  // namespace mg
