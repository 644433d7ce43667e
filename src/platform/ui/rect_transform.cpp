/*
 * Resolves anchors, size and pivot into a box inside the parent's box.
 */
#include "platform/ui/rect_transform.hpp"

namespace mg {

UiBox RectTransform::placeIn(const UiBox& parent) const {
    const glm::vec2 parentSize = parent.size();
    const glm::vec2 anchorLow = parent.min + anchorMin * parentSize;
    const glm::vec2 anchorHigh = parent.min + anchorMax * parentSize;
    // Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give 180.
    const glm::vec2 size = anchorHigh - anchorLow + sizeDelta;
    const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    const glm::vec2 min = pivotAt - size * pivot;
    return {min, min + size};
}

}  // namespace mg
