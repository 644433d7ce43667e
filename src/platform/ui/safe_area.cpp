#include "platform/ui/safe_area.hpp"

#include <algorithm>
#include <cmath>

namespace mg {

glm::vec2 SafeArea::margins(const ScreenInsets& insets) {
    // A square's corner at this distance in from both edges touches the rounded corner.
    const float corner = insets.cornerRadius * (1.0f - 1.0f / std::sqrt(2.0f));
    return {std::max({insets.left, insets.right, corner}),
            std::max({insets.top, insets.bottom, corner})};
}

UiBox SafeArea::clearOf(const UiBox& parent, glm::vec2 margins, glm::vec2 canvasSize) {
    const UiBox shown{margins, canvasSize - margins};
    const UiBox clear = parent.intersect(shown);
    return clear.empty() ? parent : clear;
}

}  // namespace mg
