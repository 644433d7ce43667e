#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace mg {

struct WorldView;

// Where a marker over a world point goes on the screen. A point in view is marked where it
// is; one out of view (beside, above or behind the eye) is held at the screen's edge, inset
// by a margin, in the direction it lies, with an arrow pointing that way.
struct MarkerPlacement {
    glm::vec2 position{0.0f};  // screen pixels, origin top left, y down
    bool onScreen = true;
    glm::vec2 pointing{0.0f, 1.0f};  // unit screen direction toward the point (y down)

    static MarkerPlacement place(const WorldView& view, glm::vec3 anchor, glm::vec2 screen,
                                 float margin);
};

}  // namespace mg
