/*
 * Thin wrappers over the widget kit that hand back the new widget by reference for further
 * changes.
 */
#include "platform/services/advert_widgets.hpp"

#include "platform/ui/image.hpp"

namespace mg::advert {

Image& block(SceneObject& parent, std::string name, const Place& place, Color color) {
    Image& image = widgets::image(parent, std::move(name), place, color);
    image.raycastTarget = false;
    return image;
}

Text& label(SceneObject& parent, std::string name, const Place& place, std::string text,
            float fontSize, Color color, Text::Alignment alignment) {
    // The kit takes the alignment before the colour, the reverse of this function's order.
    return widgets::text(parent, std::move(name), place, std::move(text), fontSize, alignment,
                         color);
}

}  // namespace mg::advert
