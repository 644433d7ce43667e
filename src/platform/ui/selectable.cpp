/*
 * Derives usability and tint from the current flags; the disabled tint wins over the pressed one.
 */
#include "platform/ui/selectable.hpp"

#include "platform/engine/scene_object.hpp"

namespace mg {

bool Selectable::usable() const {
    return interactable && isActiveAndEnabled();
}

Color Selectable::currentTint() const {
    if (!interactable) return tints.disabled;
    return pressed ? tints.pressed : tints.normal;
}

}  // namespace mg
