/*
 * Shifts the object each late frame to match its material's texture offset, measured from the
 * place it had at creation.
 */
#include "content/widgets/material_layer.hpp"

#include <cmath>

#include "platform/engine/mesh_renderer.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg {

void MaterialLayer::onCreate() {
    renderer = object().get<MeshRenderer>();
    place = object().get<RectTransform>();
    if (place) start = place->anchoredPosition.x;
}

void MaterialLayer::onLateFrame() {
    if (!renderer || !place) return;
    const float offset = renderer->sharedMaterial->textureOffset.x;
    // floor keeps the shift within one period for negative offsets too: 2.25 leaves 0.25 and -0.25
    // leaves 0.75, which are 630 and 1890 pixels at 2520.
    place->anchoredPosition.x = start - (offset - std::floor(offset)) * period;
}

}  // namespace mg
