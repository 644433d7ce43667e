/*
 * Each late frame the arms take the colour of the image on this component's own object.
 */
#include "content/hud/cross_hair_arms.hpp"

#include "platform/engine/scene_object.hpp"
#include "platform/ui/image.hpp"

namespace mg {

void CrossHairArms::onLateFrame() {
    if (const Image* centre = object().get<Image>())
        for (Image* arm : arms) arm->color = centre->color;
}

}  // namespace mg
