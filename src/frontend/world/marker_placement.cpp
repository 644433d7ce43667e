#include "frontend/world/marker_placement.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/world/world_view.hpp"

namespace mg {

MarkerPlacement MarkerPlacement::place(const WorldView& view, glm::vec3 anchor, glm::vec2 screen,
                                       float margin) {
    const glm::vec3 projected = view.toScreen(anchor, screen);
    const glm::vec2 lo(margin), hi = glm::max(screen - margin, lo);
    const glm::vec2 at(projected);
    const bool inFront = projected.z > view.nearClip;
    if (inFront && at.x >= lo.x && at.x <= hi.x && at.y >= lo.y && at.y <= hi.y)
        return {at, true, {0.0f, 1.0f}};

    // The direction from the screen's centre toward the point. Behind the eye the
    // projection mirrors through the centre, so it is turned back; a point straight behind
    // goes to the bottom edge.
    const glm::vec2 centre = 0.5f * screen;
    glm::vec2 toward = at - centre;
    if (!inFront) toward = -toward;
    if (glm::length(toward) < 1e-3f) toward = {0.0f, 1.0f};
    toward = glm::normalize(toward);

    // Out along that direction to the inset rectangle's border.
    const glm::vec2 half = 0.5f * (hi - lo);
    const float sx = std::abs(toward.x) > 1e-6f ? half.x / std::abs(toward.x) : 1e9f;
    const float sy = std::abs(toward.y) > 1e-6f ? half.y / std::abs(toward.y) : 1e9f;
    const glm::vec2 edge = glm::clamp(centre + toward * std::min(sx, sy), lo, hi);
    return {edge, false, toward};
}

}  // namespace mg
