/*
 * Subscribes to the scroll view at creation and turns each reported position into a horizontal
 * texture offset.
 */
#include "presentation/bg_scroll.hpp"

#include "platform/engine/mesh_renderer.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/scroll_view.hpp"

namespace mg {

void BGScroll::onCreate() {
    meshRenderer = object().get<MeshRenderer>();
    if (_scroll) _scroll->onValueChanged.addListener([this](glm::vec2 v) { OnScrollChange(v); });
}

void BGScroll::OnScrollChange(glm::vec2 vector) {
    const float at = _scroll->normalizedPosition().x;
    if (at == 0.0f || at == 1.0f) return;
    // The offset is absolute, so nothing accumulates: a scrollSpeed of 0.5 and a vector.x of 0.4
    // give 0.2.
    meshRenderer->sharedMaterial->textureOffset = {scrollSpeed * vector.x, 0.0f};
}

}  // namespace mg
