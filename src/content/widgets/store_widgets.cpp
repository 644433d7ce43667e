/*
 * Builds the store's widgets in layers over the general widget factory: pictures and labels first,
 * then the buttons, counters and dialogs made from them. Each function creates its objects under
 * the parent it is given and returns a reference into the scene, so a result is good only while
 * that object lives. What a widget does is left to the caller, through callbacks or the returned
 * reference.
 */
#include "content/widgets/store_widgets.hpp"

#include "platform/ui/rect_transform.hpp"
#include "platform/ui/theme.hpp"

namespace mg::store_widgets {

namespace {

constexpr float CounterIcon = 56.0f;
const glm::vec2 CounterSize{230.0f, 76.0f};
const glm::vec2 IconButtonSize{104.0f, 104.0f};

}  // namespace

Image& picture(SceneObject& parent, std::string name, const Place& place, std::string pictureName,
               Color tint) {
    Image& image = widgets::image(parent, std::move(name), place, tint, std::move(pictureName));
    image.raycastTarget = false;
    return image;
}

Text& label(SceneObject& parent, std::string name, const Place& place, std::string content,
            float size, Color color, bool bold, Text::Alignment alignment) {
    Text& text =
        widgets::text(parent, std::move(name), place, std::move(content), size, alignment, color);
    text.bold = bold;
    return text;
}

Button& pictureButton(SceneObject& parent, std::string name, const Place& place,
                      std::string pictureName, std::string text, Color labelColor,
                      std::function<void()> onClick, float labelSize) {
    // Made by the factory directly, since picture() would turn off the raycastTarget through which
    // the face takes its touches.
    Image& face = widgets::image(parent, std::move(name), place, Color{}, std::move(pictureName));
    // An empty text makes no "Text" child at all; iconButton relies on this.
    if (!text.empty()) {
        Place onFace = Place::fill(8.0f);
        onFace.position.y = LabelLift;
        label(face.object(), "Text", onFace, std::move(text), labelSize, labelColor, true);
    }
    auto& button = face.object().add<Button>();
    button.targetGraphic = &face;
    // An empty std::function is not registered, because calling one throws std::bad_function_call.
    if (onClick) button.onClick.addListener(std::move(onClick));
    return button;
}

Button& iconButton(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                   std::string icon, std::function<void()> onClick) {
    Button& button =
        pictureButton(parent, std::move(name), Place::at(anchor, position, IconButtonSize),
                      "store_round", "", Color{}, std::move(onClick));
    // The icon covers part of the face but comes from picture(), so a touch on it still reaches
    // the button.
    picture(button.object(), "Icon", Place::fill(30.0f), std::move(icon));
    return button;
}

Text& counter(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
              std::string icon) {
    // name is only copied here, as it is moved into the number's label further down; moving it
    // earlier would leave that label without its name.
    SceneObject& pill =
        picture(parent, name + "Counter", Place::at(anchor, position, CounterSize), "store_pill")
            .object();
    picture(pill, "Icon", Place::at({0.0f, 0.5f}, {42, 0}, glm::vec2(CounterIcon)),
            std::move(icon));
    // Stretched over the pill, then made 96 narrower and moved 36 to the right: in a pill 230 wide
    // the number is 134 wide and runs from 84 to 218, clear of the icon, which ends at 70.
    Text& number =
        label(pill, std::move(name), {{0.0f, 0.0f}, {1.0f, 1.0f}, {36, 0}, {-96, 0}, {0.5f, 0.5f}},
              "0", theme::BodySize, theme::Text, true, Text::Alignment::MiddleLeft);
    // A long count gets smaller instead of running out of its 134 units.
    number.shrinkToFit = true;
    return number;
}

SceneObject& topBar(SceneObject& screen) {
    const float height = theme::TopBarHeight;
    // Anchored along the screen's top edge with its centre half a height lower, so the bar's top
    // meets the edge at any screen width.
    SceneObject& bar =
        widgets::image(screen, "TopBar",
                       {{0.0f, 1.0f}, {1.0f, 1.0f}, {0, -height / 2}, {0, height}, {0.5f, 0.5f}},
                       theme::TopBar)
            .object();
    widgets::image(bar, "Edge", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0, 2}, {0, 4}, {0.5f, 0.5f}},
                   theme::Amber.withAlpha(0.6f));
    return bar;
}

SceneObject& screen(SceneObject& parent, std::string name) {
    SceneObject& panel =
        widgets::image(parent, std::move(name), Place::fill(), Color{}, "store_backdrop").object();
    panel.setActive(false);
    return panel;
}

SceneObject& dialog(SceneObject& parent, std::string name, std::string card, glm::vec2 size) {
    SceneObject& panel =
        widgets::image(parent, std::move(name), Place::fill(), theme::Backdrop).object();
    widgets::image(panel, "Card", Place::at(glm::vec2(0.5f), {0, 0}, size), Color{},
                   std::move(card));
    panel.setActive(false);
    return panel;
}

PurchaseDialog purchaseDialog(SceneObject& parent, std::function<void()> cancel,
                              std::function<void()> buy) {
    const glm::vec2 middle(0.5f);
    // Everything is placed from the middle of the card, 1000 by 560. The two buttons, 440 wide at
    // -235 and 235, leave a gap of 30 between them and end 45 short of the card's sides.
    SceneObject& ask = dialog(parent, "permissionPanel", "store_modal", {1000.0f, 560.0f});
    label(ask, "Title", Place::at(middle, {0, 200}, {900, 80}), "确认购买", 52.0f, theme::Text,
          true);
    // Spans -14 to 186, just right of PurchaseIconPlace, which ends at -28. It reads "0" until the
    // caller writes the price through priceText.
    Text& price = label(ask, "permissionPriceText", Place::at(middle, {86, -5}, {200, 80}), "0",
                        52.0f, theme::Text, true, Text::Alignment::MiddleLeft);
    // Neither button hides the panel itself; the cancel and buy callbacks have to do that.
    pictureButton(ask, "ClosePermissionPanelButton",
                  Place::at(middle, {-235, -175}, WideButtonSize), "store_wide_cancel", "取消",
                  theme::Text, std::move(cancel));
    pictureButton(ask, "GrantPermission", Place::at(middle, {235, -175}, WideButtonSize),
                  "store_wide_buy", "购买", theme::InkOnAmber, std::move(buy));
    return {ask, price};
}

Slider& statBar(SceneObject& parent, std::string name, const Place& place, float max) {
    auto& object = widgets::rect(parent, std::move(name), place);
    picture(object, "Background", Place::fill(), "", theme::Groove);
    // The slider drives the fill through fillRect, and the fill's parent spans the whole bar, so a
    // value of max fills it from end to end.
    auto& fillArea = widgets::rect(object, "Fill Area", Place::fill());
    Image& fill = picture(fillArea, "Fill", Place::fill(), "", theme::Amber);
    auto& slider = object.add<Slider>();
    slider.fillRect = fill.object().get<RectTransform>();
    slider.interactable = false;
    slider.setRange(0.0f, max);
    return slider;
}

}  // namespace mg::store_widgets
