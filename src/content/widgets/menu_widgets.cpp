/*
 * Builds the menu's pieces from the widget factory and the panel kit, each helper returning the
 * part its caller goes on to use: the picture, the number's text or the whole panel. Edge bars,
 * counter pills and bubbles start as a decoration, which turns touches off for that picture.
 */
#include "content/widgets/menu_widgets.hpp"

#include "platform/ui/safe_area.hpp"

namespace mg::menuWidgets {

using namespace panels;

Image& decoration(SceneObject& parent, std::string name, const Place& place, Color color,
                  std::string picture) {
    Image& image = widgets::image(parent, std::move(name), place, color, std::move(picture));
    image.raycastTarget = false;
    return image;
}

Image& card(SceneObject& parent, std::string name, const Place& place) {
    return widgets::image(parent, std::move(name), place, Color{}, theme::CardShape);
}

Image& edgeBar(SceneObject& parent, std::string name, bool top, float height) {
    const float edge = top ? 1.0f : 0.0f;
    // The pivot is the bar's middle, so it is moved inward by half its height: a top bar 100 high
    // sits at -50, flush with the edge.
    Image& bar = decoration(
        parent, std::move(name),
        {{0, edge}, {1, edge}, {0, top ? -height / 2 : height / 2}, {0, height}, {0.5f, 0.5f}},
        theme::EdgeBar);
    bar.object().add<SafeArea>();
    return bar;
}

Text& counter(SceneObject& parent, std::string name, const Place& place, std::string icon,
              Color numberColor) {
    Image& pill = decoration(parent, name + "Pill", place, theme::Track, theme::PillShape);
    // The icon is taller than the pill: on a pill 60 high its side is 69 and its centre 20.7 from
    // the left end.
    const float side = place.size.y * 1.15f;
    panels::icon(pill.object(), "Icon", Place::at({0.0f, 0.5f}, {side * 0.3f, 0}, {side, side}),
                 std::move(icon));
    // The number's box starts 0.9 side + 10 from the left end, clear of the icon, which ends at
    // 0.8 side: 72.1 against 55.2 for a side of 69.
    Text& number =
        widgets::text(pill.object(), std::move(name),
                      {{0, 0}, {1, 1}, {side * 0.4f, 0}, {-side - 20, 0}, {0.5f, 0.5f}}, "0",
                      place.size.y * 0.58f, Text::Alignment::MiddleLeft, numberColor);
    number.bold = true;
    number.shrinkToFit = true;
    return number;
}

SceneObject& dialog(SceneObject& canvas, std::string name, std::string title, Color ribbon,
                    glm::vec2 size, glm::vec2 at) {
    SceneObject& panel = screen(canvas, std::move(name));
    panels::card(panel, "Card", at, size);
    titleRibbon(panel, at, size, std::move(title), ribbon);
    return panel;
}

Image& bubble(SceneObject& parent, std::string name, const Place& place, std::string text) {
    Image& shape = decoration(parent, std::move(name), place, theme::Amber, theme::PillShape);
    widgets::text(shape.object(), "Text", Place::fill(12.0f), std::move(text), 38.0f,
                  Text::Alignment::MiddleCenter, theme::Ground)
        .bold = true;
    return shape;
}

}  // namespace mg::menuWidgets
