#pragma once
#include <functional>
#include <string>

#include "content/widget_factory.hpp"

namespace mg {

// The styled pieces the main-menu scene's screens are made of: rounded panels, buttons
// with an icon beside their label, round icon buttons, currency counters and dialogs.
// Decorations never take touches, so only the controls do.
namespace menuWidgets {

// A picture or plain shape that lets touches through to what lies under it.
Image& decoration(SceneObject& parent, std::string name, const Place& place, Color color,
                  std::string picture = {});
// A rounded panel.
Image& panel(SceneObject& parent, std::string name, const Place& place, Color color);
// A rounded button with a bold label and, when icon names a picture, that icon left of it.
Button& button(SceneObject& parent, std::string name, const Place& place, std::string label,
               std::function<void()> onClick, Color color, std::string icon = {},
               float fontSize = 48.0f);
// A round button showing only an icon.
Button& iconButton(SceneObject& parent, std::string name, const Place& place, std::string icon,
                   std::function<void()> onClick, Color color);
// A dark pill with an icon at its left end and a number beside it; returns the number's
// text, named name (the currency display writes it).
Text& counter(SceneObject& parent, std::string name, const Place& place, std::string icon,
              Color numberColor);
// A full-screen dimmed layer that holds a centred rounded box with a title: the box is
// the layer's child "Box". Inactive until shown. The layer takes the touches that miss
// the box, so nothing behind it reacts.
SceneObject& dialog(SceneObject& parent, std::string name, std::string title, glm::vec2 size);
// The close button at a box's top right corner.
Button& closeButton(SceneObject& box, std::string name, std::function<void()> onClick);

}  // namespace menuWidgets
}  // namespace mg
