/*
 * Turns the tree of rects into boxes, in reference units (y up, origin at the bottom left) and in
 * screen pixels (y down). Placing an object finds its outermost canvas, starts from the box of the
 * whole screen and narrows it parent by parent down to the object. One scale, pixels per reference
 * unit, serves both axes and links the two spaces.
 */
#include "platform/ui/ui_layout.hpp"

#include <vector>

#include "platform/engine/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/safe_area.hpp"

namespace mg {

UiBox UiLayout::canvasBox(glm::vec2 screenSize) {
    return {glm::vec2(0.0f), screenSize / scale(screenSize)};
}

glm::vec2 UiLayout::screenToReference(glm::vec2 pixel, glm::vec2 screenSize) {
    // The flip comes before the division because the height is in pixels: at scale 2 on a screen
    // 1000 high, pixel (200, 100) becomes (100, 450).
    return glm::vec2(pixel.x, screenSize.y - pixel.y) / scale(screenSize);
}

glm::vec2 UiLayout::referenceToScreen(glm::vec2 point, glm::vec2 screenSize) {
    const glm::vec2 scaled = point * scale(screenSize);
    return {scaled.x, screenSize.y - scaled.y};
}

UiBox UiLayout::referenceToScreen(const UiBox& box, glm::vec2 screenSize) {
    // y flips, so the reference box's top edge becomes the screen box's minimum.
    const glm::vec2 a = referenceToScreen(box.min, screenSize);
    const glm::vec2 b = referenceToScreen(box.max, screenSize);
    return {{a.x, b.y}, {b.x, a.y}};
}

Canvas* UiLayout::rootCanvas(const SceneObject& object) {
    Canvas* found = nullptr;
    // Runs on to the root without stopping at the first match, so with nested canvases the
    // outermost wins.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->get<Canvas>()) found = canvas;
    return found;
}

UiBox UiLayout::placeInParent(const SceneObject& object, const UiBox& parentBox) {
    const auto* rect = object.get<RectTransform>();
    if (!rect) return parentBox;
    const SceneObject* parent = object.parent();
    // Only direct children of a safe area are kept clear of the margins; one that stretches across
    // still fills the whole parent box.
    if (!parent || !parent->get<SafeArea>() || rect->stretchesAcross())
        return rect->placeIn(parentBox);
    const Canvas* canvas = rootCanvas(*parent);
    if (!canvas || canvas->safeMargins() == glm::vec2(0.0f)) return rect->placeIn(parentBox);
    // Margins are in pixels, parentBox in reference units.
    const float perPixel = 1.0f / scale(canvas->screenSize());
    return rect->placeIn(SafeArea::clearOf(parentBox, canvas->safeMargins() * perPixel,
                                           canvasBox(canvas->screenSize()).max));
}

std::optional<UiLayout::Placement> UiLayout::place(const SceneObject& object,
                                                   glm::vec2 screenSize) {
    const Canvas* canvas = rootCanvas(object);
    if (!canvas) return std::nullopt;
    std::vector<const SceneObject*> chain;  // below the canvas object, down to object
    // Cannot run past the root, since rootCanvas found this canvas on the same parent chain.
    for (const SceneObject* o = &object; o != &canvas->object(); o = o->parent())
        chain.push_back(o);
    UiBox box = canvasBox(screenSize);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) box = placeInParent(**it, box);
    return Placement{box, referenceToScreen(box, screenSize)};
}

std::optional<UiLayout::Placement> UiLayout::place(const SceneObject& object) {
    const Canvas* canvas = rootCanvas(object);
    if (!canvas) return std::nullopt;
    return place(object, canvas->screenSize());
}

}  // namespace mg
