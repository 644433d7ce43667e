#pragma once
#include <glm/glm.hpp>
#include <string>

#include "frontend/render/frame_capture.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_box.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace mg::test {

// An engine with one screen-overlay canvas, its input and UI event system, on a screen of
// the given pixels.
class SceneFixture {
public:
    explicit SceneFixture(glm::ivec2 screen);

    Engine engine;
    Input input;
    UiEventSystem ui{engine};
    Canvas* canvas = nullptr;

    // An object under the canvas (or parent) covering a reference rectangle given by its
    // bottom-left corner and size, measured from the canvas's bottom-left corner.
    SceneObject& widget(const std::string& name, glm::vec2 corner, glm::vec2 size,
                        SceneObject* parent = nullptr);
    // Where a reference rectangle from widget() lands on screen.
    UiBox onScreen(glm::vec2 corner, glm::vec2 size) const;
    // The pixel of frame at a reference point.
    glm::u8vec4 pixelAt(const FrameCapture& frame, glm::vec2 reference) const;
};

}  // namespace mg::test
