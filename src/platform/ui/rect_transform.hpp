#pragma once
#include <glm/glm.hpp>

#include "platform/engine/component.hpp"
#include "platform/ui/ui_box.hpp"

namespace mg {

// Where a widget sits inside its parent's rectangle, in reference pixels (y up). The anchors
// are fractions of the parent's rectangle: equal anchors pin the widget to one point of the
// parent, different anchors stretch it with the parent. sizeDelta is the size beyond the
// anchored span (the plain size when the anchors are equal); anchoredPosition places the
// pivot relative to the anchor point found through the pivot. For UI objects this is their
// local position: the object's Transform is not used for layout.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // This rectangle inside the given parent rectangle (both in reference space).
    UiBox placeIn(const UiBox& parent) const;

    // Stretched over the parent's whole width or height, as a backdrop or a bar along an
    // edge is.
    bool stretchesAcross() const {
        const auto spans = [this](int axis) {
            return anchorMin[axis] == 0.0f && anchorMax[axis] == 1.0f && sizeDelta[axis] == 0.0f &&
                   anchoredPosition[axis] == 0.0f;
        };
        return spans(0) || spans(1);
    }

    // Shorthands for content builders.
    void stretchToParent() {
        anchorMin = glm::vec2(0.0f);
        anchorMax = glm::vec2(1.0f);
        sizeDelta = glm::vec2(0.0f);
        anchoredPosition = glm::vec2(0.0f);
    }
    void pinTo(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        anchorMin = anchorMax = anchor;
        anchoredPosition = position;
        sizeDelta = size;
    }
};

}  // namespace mg
