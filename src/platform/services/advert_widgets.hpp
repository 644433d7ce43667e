#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/color.hpp"
#include "platform/ui/text.hpp"

namespace mg {

class Image;
class SceneObject;

// Builders for the house advert's widgets, in reference pixels (y up) as RectTransform
// takes them.
namespace advert {

// Where a widget sits in its parent: stretched between two anchors (fractions of the
// parent, 0,0 bottom left), or pinned to one when they are equal; offset and size as
// RectTransform's anchoredPosition and sizeDelta, with the pivot in the middle.
struct Spot {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};

    static Spot pinned(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, position, size};
    }
    static Spot spanning(glm::vec2 min, glm::vec2 max) { return {min, max, {}, {}}; }
};

SceneObject& rect(SceneObject& parent, std::string name, const Spot& spot);
// A plain coloured rectangle that lets touches through.
Image& block(SceneObject& parent, std::string name, const Spot& spot, Color color);
Text& label(SceneObject& parent, std::string name, const Spot& spot, std::string text,
            float fontSize, Color color, Text::Alignment alignment = Text::Alignment::MiddleCenter);

}  // namespace advert
}  // namespace mg
