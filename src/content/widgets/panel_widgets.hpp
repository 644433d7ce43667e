#pragma once
#include <functional>
#include <string>

#include "platform/ui/theme.hpp"
#include "platform/ui/widget_factory.hpp"

namespace mg {

class ButtonFace;

// The look every mission panel shares: a dimmed screen, rounded cards with a ribbon for the
// title, chunky rounded buttons with an icon beside their label, and rows of an icon and a
// number. The pictures are the nine-patches and icons of assets/pictures.
namespace panels {

// The panels take their colours and sizes from the interface's one palette; their ordinary
// buttons are well above the touch minimum.
inline constexpr float ButtonHeight = theme::ButtonHeight;

// A full-screen panel: the dimmed screen under its card, inactive until shown.
SceneObject& screen(SceneObject& canvas, std::string name);
// The rounded card, centred on its parent at position.
Image& card(SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size);
// A title on a ribbon of that colour, centred across the top edge of a card of cardSize
// centred on the parent at cardPosition.
Text& titleRibbon(SceneObject& parent, glm::vec2 cardPosition, glm::vec2 cardSize,
                  std::string title, Color colour);
// A sunk box for grouping rows or showing a message.
Image& well(SceneObject& parent, std::string name, const Place& place);
// An icon; white icons take the colour, coloured ones keep their own under white.
Image& icon(SceneObject& parent, std::string name, const Place& place, std::string picture,
            Color colour = Color{});
// A button of that picture and colour with nothing on it yet: what goes on it is added to
// the returned face, so that it sinks while the button is held and fades while disabled.
ButtonFace& pressableFace(SceneObject& parent, std::string name, const Place& place, Color colour,
                          const char* picture, std::function<void()> onClick);
// A rounded button with an icon left of its label ("Icon", "Text"); an empty label leaves
// the icon alone in the middle, an empty picture the label.
Button& button(SceneObject& parent, std::string name, const Place& place, std::string label,
               std::string iconPicture, Color colour, std::function<void()> onClick);
// A round button holding only an icon (close).
Button& roundButton(SceneObject& parent, std::string name, const Place& place,
                    std::string iconPicture, Color colour, std::function<void()> onClick);
// A bar in a rounded groove, filled from the left: the groove named name, its fill
// "<fillName>" inside it.
Image& bar(SceneObject& parent, std::string name, std::string fillName, const Place& place,
           Color fill);
// Gives a slider or toggle of the widget factory the panels' rounded look.
void roundOff(Slider& slider);
void roundOff(Toggle& toggle);

}  // namespace panels
}  // namespace mg
