#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/toggle.hpp"

namespace mg {

// Where a widget sits in its parent, in reference pixels (y up).
struct Place {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
    glm::vec2 pivot{0.5f};

    // Pinned to one point of the parent (0,0 bottom left; 1,1 top right).
    static Place at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, position, size, glm::vec2(0.5f)};
    }
    // Stretched between two points of the parent.
    static Place spanning(glm::vec2 min, glm::vec2 max) {
        return {min, max, glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.5f)};
    }
    // Stretched over the parent, inset on every side.
    static Place fill(float inset = 0.0f) {
        return {glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(-2.0f * inset),
                glm::vec2(0.5f)};
    }
};

// Builders for the widgets that scenes are made of, each named as the scene expects.
namespace widgets {

SceneObject& canvas(Engine& engine, std::string name, int sortOrder = 0);
SceneObject& rect(SceneObject& parent, std::string name, const Place& place);
Image& image(SceneObject& parent, std::string name, const Place& place, Color color,
             std::string picture = {});
Text& text(SceneObject& parent, std::string name, const Place& place, std::string content,
           float fontSize, Text::Alignment alignment = Text::Alignment::MiddleCenter,
           Color color = Color{});
// A button with a background image and a centred label child named "Text".
Button& button(SceneObject& parent, std::string name, const Place& place, std::string label,
               std::function<void()> onClick, Color background = theme::KitButton);
// A horizontal slider with "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
Slider& slider(SceneObject& parent, std::string name, const Place& place, float min, float max,
               float value);
// A check box with a "Label" beside it.
Toggle& toggle(SceneObject& parent, std::string name, const Place& place, std::string label,
               bool on);
InputField& inputField(SceneObject& parent, std::string name, const Place& place,
                       std::string placeholder, int characterLimit);
// A vertical list: "Viewport/Content", content as tall as contentHeight.
ScrollView& scrollView(SceneObject& parent, std::string name, const Place& place,
                       float contentHeight);

}  // namespace widgets
}  // namespace mg
