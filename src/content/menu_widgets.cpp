/*
 * Dresses the shared factory's widgets in the main menu's look, by passing them menu shapes and
 * colours or by restyling them once made. The larger pieces are put together from the smaller
 * ones, with decoration used for icons and backings that must not catch touches. The references
 * returned let a caller adjust or fill a piece further.
 */
#include "content/menu_widgets.hpp"

#include "content/menu_palette.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg::menuWidgets {

namespace {

// The stretchable white shapes that panels, buttons and pills are tinted from.
constexpr const char* RoundedShape = "rounded.9";
constexpr const char* ButtonShape = "button.9";
constexpr const char* PillShape = "pill.9";

}  // namespace

Image& decoration(SceneObject& parent, std::string name, const Place& place, Color color,
                  std::string picture) {
    Image& image = widgets::image(parent, std::move(name), place, color, std::move(picture));
    image.raycastTarget = false;
    return image;
}

Image& panel(SceneObject& parent, std::string name, const Place& place, Color color) {
    return widgets::image(parent, std::move(name), place, color, RoundedShape);
}

Button& button(SceneObject& parent, std::string name, const Place& place, std::string label,
               std::function<void()> onClick, Color color, std::string icon, float fontSize) {
    Button& b = widgets::button(parent, std::move(name), place, std::move(label),
                                std::move(onClick), color);
    // The cast is unchecked and relies on widgets::button using an Image as its target graphic.
    // The lookup below likewise needs a child named "Text".
    auto* face = static_cast<Image*>(b.targetGraphic);
    face->picture = ButtonShape;
    auto* caption = b.object().child("Text")->get<Text>();
    caption->fontSize = fontSize;
    caption->bold = true;
    caption->color = menuPalette::Text;
    if (!icon.empty()) {
        // The icon sits at the left end; the label takes the rest.
        const float side = place.size.y * 0.56f;
        // For a button 100 high, side is 56 and the icon's centre lies 28 + 28 = 56 from the left
        // edge, so it spans 28 to 84.
        decoration(b.object(), "Icon",
                   Place::at({0.0f, 0.5f}, {side * 0.5f + 28.0f, 2.0f}, {side, side}), Color{},
                   std::move(icon));
        // Moves the label without resizing it: 28 + 10 = 38 to the right in the same example.
        auto& area = b.object().child("Text")->get<RectTransform>()->anchoredPosition;
        area.x = side * 0.5f + 10.0f;
    }
    return b;
}

Button& iconButton(SceneObject& parent, std::string name, const Place& place, std::string icon,
                   std::function<void()> onClick, Color color) {
    Button& b = widgets::button(parent, std::move(name), place, "", std::move(onClick), color);
    static_cast<Image*>(b.targetGraphic)->picture = PillShape;
    decoration(b.object(), "Icon", Place::fill(place.size.y * 0.2f), Color{}, std::move(icon));
    return b;
}

Text& counter(SceneObject& parent, std::string name, const Place& place, std::string icon,
              Color numberColor) {
    // The pill's name is built from a copy, because name itself is moved into the number's text
    // further down.
    Image& pill = decoration(parent, name + "Pill", place, menuPalette::Bar, PillShape);
    const float side = place.size.y * 1.1f;
    decoration(pill.object(), "Icon", Place::at({0.0f, 0.5f}, {side * 0.35f, 0}, {side, side}),
               Color{}, std::move(icon));
    // The text starts where the icon ends. At a height of 100, side is 110: the icon spans -16.5
    // to 93.5, and the text, shifted by 44 and narrowed by 99, begins at 93.5 and stops 5.5 before
    // the right edge.
    Text& number =
        widgets::text(pill.object(), std::move(name),
                      {{0, 0}, {1, 1}, {side * 0.4f, 0}, {-side * 0.9f, 0}, {0.5f, 0.5f}}, "0",
                      place.size.y * 0.55f, Text::Alignment::MiddleRight, numberColor);
    number.bold = true;
    return number;
}

SceneObject& dialog(SceneObject& parent, std::string name, std::string title, glm::vec2 size) {
    // Not a decoration, since that would turn raycastTarget off and let touches reach the screen
    // behind.
    SceneObject& layer =
        widgets::image(parent, std::move(name), Place::fill(), menuPalette::Dim).object();
    Image& box = panel(layer, "Box", Place::at({0.5f, 0.5f}, {0, 0}, size), menuPalette::Panel);
    decoration(box.object(), "TitleBar", Place::at({0.5f, 1.0f}, {0, -70}, {size.x - 48, 100}),
               menuPalette::PanelDeep, RoundedShape);
    Text& heading =
        widgets::text(box.object(), "Title", Place::at({0.5f, 1.0f}, {0, -70}, {size.x - 200, 100}),
                      std::move(title), 60.0f, Text::Alignment::MiddleCenter, menuPalette::Text);
    heading.bold = true;
    layer.setActive(false);
    return layer;
}

Button& closeButton(SceneObject& box, std::string name, std::function<void()> onClick) {
    // Centred 70 in from both edges and 100 high, so it lines up with a dialog's title bar, 20 to
    // 120 below the top.
    return iconButton(box, std::move(name), Place::at({1.0f, 1.0f}, {-70, -70}, {100, 100}),
                      "icon_close", std::move(onClick), menuPalette::Danger);
}

}  // namespace mg::menuWidgets
