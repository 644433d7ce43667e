/*
 * Builds the shared panel pieces on top of the widget factory, fixing their shapes, their theme
 * colours and which pictures let touches through. The labelled and round buttons start from
 * pressableFace, which puts an Image, a Button and a ButtonFace on one object, and then add their
 * content to that face. Icons, ribbons, wells and bars have raycastTarget off, so they don't take
 * touches meant for a control. The roundOff pair instead restyles sliders and toggles that already
 * exist, finding their parts by child name or through their graphics.
 */
#include "content/widgets/panel_widgets.hpp"

#include <algorithm>

#include "content/widgets/button_face.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/theme.hpp"

namespace mg::panels {

// Its tint only darkens it while held: when disabled the button face greys it instead,
// which reads better over a dark card than a see-through face.
ButtonFace& pressableFace(SceneObject& parent, std::string name, const Place& place, Color colour,
                          const char* picture, std::function<void()> onClick) {
    Image& face = widgets::image(parent, std::move(name), place, colour, picture);
    auto& button = face.object().add<Button>();
    button.targetGraphic = &face;
    button.tints.pressed = theme::Pressed;
    button.tints.disabled = Color{};
    // An empty function is not registered, since invoking an empty std::function throws.
    if (onClick) button.onClick.addListener(std::move(onClick));
    auto& look = face.object().add<ButtonFace>();
    look.disabledColour = theme::Disabled;
    return look;
}

SceneObject& screen(SceneObject& canvas, std::string name) {
    SceneObject& panel =
        widgets::image(canvas, std::move(name), Place::fill(), theme::Backdrop).object();
    panel.setActive(false);
    return panel;
}

Image& card(SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    Image& face = widgets::image(parent, std::move(name), Place::at({0.5f, 0.5f}, position, size),
                                 Color{}, theme::CardShape);
    return face;
}

Text& titleRibbon(SceneObject& parent, glm::vec2 cardPosition, glm::vec2 cardSize,
                  std::string title, Color colour) {
    // The card's top edge is half its height above its centre: a card 760 high at y -20 puts the
    // ribbon's centre at 360. The ribbon is as wide as the card, up to 760.
    const glm::vec2 at = cardPosition + glm::vec2(0.0f, 0.5f * cardSize.y);
    Image& ribbon = widgets::image(
        parent, "TitleRibbon",
        Place::at({0.5f, 0.5f}, at, {std::min(760.0f, cardSize.x), theme::RibbonHeight}), colour,
        theme::RibbonShape);
    ribbon.raycastTarget = false;
    // Raising the box by 12 and taking 24 off its height leaves its top at the ribbon's top and
    // lifts its bottom by 24; the width loses 60 at each side.
    Text& text = widgets::text(
        ribbon.object(), "Title", {{0, 0}, {1, 1}, {0, 12}, {-120, -24}, {0.5f, 0.5f}},
        std::move(title), theme::RibbonTitleSize, Text::Alignment::MiddleCenter);
    text.bold = true;
    return text;
}

Image& well(SceneObject& parent, std::string name, const Place& place) {
    Image& box = widgets::image(parent, std::move(name), place, theme::Well, theme::RoundedShape);
    box.raycastTarget = false;
    return box;
}

Image& icon(SceneObject& parent, std::string name, const Place& place, std::string picture,
            Color colour) {
    Image& image = widgets::image(parent, std::move(name), place, colour, std::move(picture));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

Button& button(SceneObject& parent, std::string name, const Place& place, std::string label,
               std::string iconPicture, Color colour, std::function<void()> onClick) {
    ButtonFace& look = pressableFace(parent, std::move(name), place, colour, theme::ButtonShape,
                                     std::move(onClick));
    // The face and the button share this object, so each return below fetches the button from it;
    // pressableFace has already added one, so the pointer isn't null.
    SceneObject& object = look.object();
    // The face's lip is at the bottom: content sits a little above the middle.
    const float side = 0.56f * place.size.y;
    const float lift = 4.0f;
    // Tested before the icon, so with both strings empty the button still gets an icon object,
    // with an empty picture.
    if (label.empty()) {
        look.addContent(icon(object, "Icon", Place::at({0.5f, 0.5f}, {0, lift}, {side, side}),
                             std::move(iconPicture)));
        return *object.get<Button>();
    }
    if (iconPicture.empty()) {
        Text& text = widgets::text(
            object, "Text", {{0, 0}, {1, 1}, {0, lift}, {-theme::Padding, 0}, {0.5f, 0.5f}},
            std::move(label), theme::ButtonLabelSize, Text::Alignment::MiddleCenter);
        text.bold = true;
        look.addContent(text);
        return *object.get<Button>();
    }
    // The icon's left edge is 0.3 of the button's height from the left end. At a height of 100 the
    // side is 56, the icon's centre is at 58 and textLeft is 86.
    const float iconCentre = 0.5f * side + 0.3f * place.size.y;
    look.addContent(icon(object, "Icon", Place::at({0.0f, 0.5f}, {iconCentre, lift}, {side, side}),
                         std::move(iconPicture)));
    const float textLeft = iconCentre + 0.5f * side;
    // Moving the box by half of textLeft while narrowing it by textLeft and the padding makes it
    // run from half the padding after the icon to half the padding before the right end, so the
    // label is centred in the room left over, not on the button.
    Text& text = widgets::text(
        object, "Text",
        {{0, 0}, {1, 1}, {0.5f * textLeft, lift}, {-textLeft - theme::Padding, 0}, {0.5f, 0.5f}},
        std::move(label), theme::ButtonLabelSize, Text::Alignment::MiddleCenter);
    text.bold = true;
    text.shrinkToFit = true;  // a label on one line, whatever its language
    look.addContent(text);
    return *object.get<Button>();
}

Button& roundButton(SceneObject& parent, std::string name, const Place& place,
                    std::string iconPicture, Color colour, std::function<void()> onClick) {
    ButtonFace& look =
        pressableFace(parent, std::move(name), place, colour, theme::PillShape, std::move(onClick));
    // Taken from the shorter side, so the icon also fits a place that isn't square.
    const float side = 0.5f * std::min(place.size.x, place.size.y);
    look.addContent(icon(look.object(), "Icon", Place::at({0.5f, 0.5f}, {0, 0}, {side, side}),
                         std::move(iconPicture)));
    return *look.object().get<Button>();
}

Image& bar(SceneObject& parent, std::string name, std::string fillName, const Place& place,
           Color fill) {
    Image& groove = widgets::image(parent, std::move(name), place, theme::Track, theme::PillShape);
    groove.raycastTarget = false;
    // Bars less than 40 high get a smaller inset in proportion, so that the margin doesn't swallow
    // the fill: a height of 20 gives 3, where 6 would be more than a quarter of it.
    const float inset = std::min(6.0f, 0.15f * place.size.y);
    Image& filled = widgets::image(groove.object(), std::move(fillName), Place::fill(inset), fill,
                                   theme::PillShape);
    filled.raycastTarget = false;
    filled.fillMethod = Image::FillMethod::Horizontal;
    filled.fillOrigin = Image::FillOrigin::Left;
    // The fill is returned and not the groove, because its fill amount is what shows the value.
    return filled;
}

void roundOff(Slider& slider) {
    SceneObject& object = slider.object();
    // The parts are found by name, and one that is missing is passed over and the rest still
    // restyled.
    if (SceneObject* track = object.child("Background"))
        if (auto* image = track->get<Image>()) {
            image->picture = theme::PillShape;
            image->color = theme::Track;
        }
    if (SceneObject* area = object.child("Fill Area"))
        if (SceneObject* fill = area->child("Fill"))
            if (auto* image = fill->get<Image>()) {
                image->picture = theme::PillShape;
                image->color = theme::Amber;
            }
    // The cast gives null both for an unset graphic and for one that isn't an Image, and the
    // handle then keeps its look.
    if (auto* handle = dynamic_cast<Image*>(slider.targetGraphic)) {
        handle->picture = theme::PillShape;
        handle->color = theme::Text;
    }
}

void roundOff(Toggle& toggle) {
    if (auto* box = dynamic_cast<Image*>(toggle.targetGraphic)) {
        box->picture = theme::RoundedShape;
        box->color = theme::Track;
    }
    if (auto* check = dynamic_cast<Image*>(toggle.graphic)) {
        check->picture = "check_on";
        check->color = Color{};
        // The mark covers the whole box, not an inset square of it.
        if (auto* rect = check->object().get<RectTransform>()) rect->stretchToParent();
    }
}

}  // namespace mg::panels
