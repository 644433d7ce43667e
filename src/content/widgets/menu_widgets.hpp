#pragma once
#include <string>

#include "content/widgets/panel_widgets.hpp"

namespace mg {

// The pieces of the main-menu scene's screens beyond the panel kit they share with the
// mission: bars along the screen's edges, counters, dialogs and hint bubbles. Decorations
// never take touches, so that only the controls do.
namespace menuWidgets {

// A picture (or a plain shape) stretched over its place, letting touches through.
Image& decoration(SceneObject& parent, std::string name, const Place& place, Color color,
                  std::string picture = {});
// A rounded card anchored anywhere on its parent.
Image& card(SceneObject& parent, std::string name, const Place& place);
// A strip along the top (or bottom) edge of its parent, height reference pixels high, that
// keeps what it holds clear of the screen's cutout and rounded corners.
Image& edgeBar(SceneObject& parent, std::string name, bool top, float height);
// A dark pill with an icon at its left end and a number beside it; returns the number's
// text, named name (the currency display writes it).
Text& counter(SceneObject& parent, std::string name, const Place& place, std::string icon,
              Color numberColor);
// A full-screen dimmed panel holding a card of size at the middle of the screen with a
// title ribbon: the dialog's controls go on the panel, placed around the middle. Inactive
// until shown; it takes the touches that miss the card, so nothing behind it reacts.
SceneObject& dialog(SceneObject& canvas, std::string name, std::string title, Color ribbon,
                    glm::vec2 size, glm::vec2 at = {0, 0});
// A hint in an amber bubble: the first-time help.
Image& bubble(SceneObject& parent, std::string name, const Place& place, std::string text);

}  // namespace menuWidgets
}  // namespace mg
