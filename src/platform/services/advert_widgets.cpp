#include "platform/services/advert_widgets.hpp"

#include "platform/engine/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg::advert {

SceneObject& rect(SceneObject& parent, std::string name, const Spot& spot) {
    SceneObject& object = parent.createChild(std::move(name));
    auto& place = object.add<RectTransform>();
    place.anchorMin = spot.anchorMin;
    place.anchorMax = spot.anchorMax;
    place.anchoredPosition = spot.position;
    place.sizeDelta = spot.size;
    return object;
}

Image& block(SceneObject& parent, std::string name, const Spot& spot, Color color) {
    auto& image = rect(parent, std::move(name), spot).add<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

Text& label(SceneObject& parent, std::string name, const Spot& spot, std::string text,
            float fontSize, Color color, Text::Alignment alignment) {
    auto& label = rect(parent, std::move(name), spot).add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}

}  // namespace mg::advert
