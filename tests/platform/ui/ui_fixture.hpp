#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace mg::test {

// An engine with one screen-overlay canvas, the input and the UI event system, on a
// 1920 x 1080 screen where a reference pixel is a screen pixel (with y flipped).
class UiFixture {
public:
    explicit UiFixture(glm::ivec2 screen = {1920, 1080});

    Engine engine;
    Input input;
    UiEventSystem events{engine};
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;

    // A rectangle pinned to the canvas's bottom-left corner by its centre, in reference pixels.
    SceneObject& panel(const std::string& name, glm::vec2 center, glm::vec2 size,
                       SceneObject* parent = nullptr);
    // A panel with a raycast image.
    SceneObject& picture(const std::string& name, glm::vec2 center, glm::vec2 size,
                         SceneObject* parent = nullptr);
    Button& button(const std::string& name, glm::vec2 center, glm::vec2 size,
                   SceneObject* parent = nullptr);
    // A horizontal slider 0..1 whose track is its whole rectangle.
    Slider& slider(const std::string& name, glm::vec2 center, glm::vec2 size);

    // The screen pixel of a reference point.
    glm::vec2 pixel(glm::vec2 reference) const;

    // Each feeds one event and runs the UI for one frame.
    void down(int id, glm::vec2 reference);
    void moveTo(int id, glm::vec2 reference);
    void up(int id, glm::vec2 reference);
    void tap(glm::vec2 reference);
    void frame();
};

}  // namespace mg::test
