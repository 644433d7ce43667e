/*
 * Puts widgets on a canvas in reference units and finds the screen pixels they cover, from the one
 * screen size given to both input and canvas.
 */
#include "scene_fixture.hpp"

#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_layout.hpp"

namespace mg::test {

SceneFixture::SceneFixture(glm::ivec2 screen) {
    input.setScreenSize(screen);
    canvas = &engine.createObject("Canvas").add<Canvas>();
    canvas->setScreenSize(glm::vec2(screen));
}

SceneObject& SceneFixture::widget(const std::string& name, glm::vec2 corner, glm::vec2 size,
                                  SceneObject* parent) {
    SceneObject& object = (parent ? *parent : canvas->object()).createChild(name);
    auto& rect = object.add<RectTransform>();
    rect.pivot = glm::vec2(0.0f);
    // Offsets are pinned from the parent's corner: under a parent at x 100, a corner at x 110 is
    // pinned at 10. The parent must have a placement, as the result is dereferenced.
    const glm::vec2 origin = parent ? UiLayout::place(*parent)->reference.min : glm::vec2(0.0f);
    rect.pinTo(glm::vec2(0.0f), corner - origin, size);
    return object;
}

UiBox SceneFixture::onScreen(glm::vec2 corner, glm::vec2 size) const {
    return UiLayout::referenceToScreen(UiBox{corner, corner + size}, glm::vec2(input.screenSize()));
}

glm::u8vec4 SceneFixture::pixelAt(const FrameCapture& frame, glm::vec2 reference) const {
    const glm::vec2 p = onScreen(reference, {0, 0}).min;
    return frame.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

}  // namespace mg::test
