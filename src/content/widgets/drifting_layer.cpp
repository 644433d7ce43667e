/*
 * Shifts its object left of its starting x by a distance that grows with frame time.
 */
#include "content/widgets/drifting_layer.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg {

void DriftingLayer::onCreate() {
    place = object().get<RectTransform>();
    if (place) start = place->anchoredPosition.x;
}

void DriftingLayer::onFrame() {
    if (!place || period <= 0.0f) return;
    // The remainder carries the overshoot across the wrap, so no step is lost there.
    travelled =
        std::fmod(travelled + speed * static_cast<float>(engine().clock().frameDelta()), period);
    place->anchoredPosition.x = start - travelled;
}

}  // namespace mg
