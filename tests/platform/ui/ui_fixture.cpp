/*
 * Builds the small scene the UI event tests share and turns positions in reference pixels into
 * input events. The widget builders stack on one another: panel() makes and places the rectangle,
 * picture() adds an image that touches can hit, and button() and slider() add the control. The
 * event helpers queue one input change and then run a frame, so its effects are visible when they
 * return.
 */
#include "ui_fixture.hpp"

#include "platform/ui/ui_layout.hpp"

namespace mg::test {

UiFixture::UiFixture(glm::ivec2 screen) {
    input.setScreenSize(screen);
    canvasObject = &engine.createObject("Canvas");
    canvas = &canvasObject->add<Canvas>();
    // The canvas needs its size before any nested panel is built, because placing one asks the
    // layout for its parent's box.
    canvas->setScreenSize(glm::vec2(screen));
}

SceneObject& UiFixture::panel(const std::string& name, glm::vec2 center, glm::vec2 size,
                              SceneObject* parent) {
    SceneObject& o = (parent ? *parent : *canvasObject).createChild(name);
    auto& rect = o.add<RectTransform>();
    rect.pinTo(glm::vec2(0.0f), center, size);
    if (parent) {
        // Centres are given in canvas coordinates; children are placed from the parent's corner.
        const auto placed = UiLayout::place(*parent);
        // The parent must be under the canvas, or there is no placement to read. For a centre at x
        // 700 in a parent starting at x 460, the stored offset becomes 240.
        rect.anchoredPosition -= placed->reference.min;
    }
    return o;
}

SceneObject& UiFixture::picture(const std::string& name, glm::vec2 center, glm::vec2 size,
                                SceneObject* parent) {
    SceneObject& o = panel(name, center, size, parent);
    o.add<Image>();
    return o;
}

Button& UiFixture::button(const std::string& name, glm::vec2 center, glm::vec2 size,
                          SceneObject* parent) {
    SceneObject& o = picture(name, center, size, parent);
    auto& b = o.add<Button>();
    b.targetGraphic = o.get<Image>();
    return b;
}

Slider& UiFixture::slider(const std::string& name, glm::vec2 center, glm::vec2 size) {
    return picture(name, center, size).add<Slider>();
}

glm::vec2 UiFixture::pixel(glm::vec2 reference) const {
    return UiLayout::referenceToScreen(reference, glm::vec2(input.screenSize()));
}

void UiFixture::down(int id, glm::vec2 reference) {
    input.touchDown(id, pixel(reference));
    frame();
}

void UiFixture::moveTo(int id, glm::vec2 reference) {
    input.touchMove(id, pixel(reference));
    frame();
}

void UiFixture::up(int id, glm::vec2 reference) {
    input.touchUp(id, pixel(reference));
    frame();
}

void UiFixture::tap(glm::vec2 reference) {
    // A tap takes two frames and uses finger 1, so that finger must not already be down.
    down(1, reference);
    up(1, reference);
}

void UiFixture::frame() {
    // The update must come first, since it reads the events that belong to the frame being ended.
    events.update(input);
    input.endFrame();
}

}  // namespace mg::test
