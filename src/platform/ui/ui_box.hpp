#pragma once
#include <algorithm>
#include <glm/glm.hpp>

namespace mg {

// An axis-aligned rectangle given by its two corners. Which way y points depends on the
// space it is in: reference space has y up, screen space y down.
struct UiBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    bool operator==(const UiBox&) const = default;

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges included, so a touch on the border of a widget still hits it.
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // The overlap; empty (min > max on an axis) when the boxes do not meet.
    UiBox intersect(const UiBox& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool empty() const { return max.x < min.x || max.y < min.y; }
};

}  // namespace mg
