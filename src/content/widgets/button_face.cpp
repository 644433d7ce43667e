/*
 * Restyles a button's registered graphics late in each frame from the state of the Selectable
 * beside it. Each frame starts from the recorded rest values, so sinking and fading never add up.
 */
#include "content/widgets/button_face.hpp"

#include "platform/engine/scene_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"

namespace mg {

// Call this once the graphic has its final place and opacity, since both are recorded here as its
// rest state.
void ButtonFace::addContent(Graphic& graphic) {
    auto* rect = graphic.object().get<RectTransform>();
    contents.push_back(
        {&graphic, rect, rect ? rect->anchoredPosition : glm::vec2(0.0f), graphic.color.a});
}

void ButtonFace::onCreate() {
    control = object().get<Selectable>();
    face = control ? control->targetGraphic : nullptr;
    if (face) faceColour = face->color;
}

void ButtonFace::onLateFrame() {
    if (!control) return;
    const float sink = control->isPressed() ? PressDepth : 0.0f;
    const float fade = control->interactable ? 1.0f : DisabledOpacity;
    if (face) face->color = control->interactable ? faceColour : disabledColour;
    for (const Content& c : contents) {
        if (c.rect) c.rect->anchoredPosition = c.position - glm::vec2(0.0f, sink);
        c.graphic->color.a = c.opacity * fade;
    }
}

}  // namespace mg
