/*
 * Converts between the content's offset and a normalised position by laying out both rectangles
 * and comparing them in reference space. Setters and drags shift the content's anchoredPosition,
 * after which notifyIfMoved() reads the position back from the layout and compares it with the
 * last one reported. The late-frame callback makes the same comparison, which is how moves made
 * directly on the content are noticed.
 */
#include "platform/ui/scroll_view.hpp"

#include <algorithm>

#include "platform/engine/scene_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_layout.hpp"

namespace mg {

namespace {

// Below this the content counts as fitting the viewport on that axis.
constexpr float fitTolerance = 0.001f;

}  // namespace

glm::vec2 ScrollView::normalizedPosition() const {
    Frames f;
    if (!frames(f)) return glm::vec2(0.0f);
    const glm::vec2 hidden = f.content.size() - f.view.size();
    glm::vec2 position(0.0f);
    for (int axis = 0; axis < 2; ++axis)
        if (hidden[axis] > fitTolerance)
            position[axis] = (f.view.min[axis] - f.content.min[axis]) / hidden[axis];
    return position;
}

void ScrollView::setNormalizedPosition(glm::vec2 position) {
    moveContentTo(position);
    notifyIfMoved(true);
}

void ScrollView::setNormalizedPositionWithoutNotify(glm::vec2 position) {
    moveContentTo(position);
    notifyIfMoved(false);
}

bool ScrollView::userSetNormalizedPosition(glm::vec2 position) {
    if (!isActiveAndEnabled()) return false;
    setNormalizedPosition(position);
    return true;
}

bool ScrollView::dragBy(glm::vec2 delta) {
    if (!isActiveAndEnabled()) return false;
    Frames f;
    // Without a layout the drag still counts as accepted, though nothing moves.
    if (!frames(f)) return true;
    const bool free[2] = {horizontal, vertical};
    const glm::vec2 hidden = f.content.size() - f.view.size();
    for (int axis = 0; axis < 2; ++axis) {
        if (!free[axis] || hidden[axis] <= fitTolerance) continue;
        // The content's near edge stays between the viewport's near edge and the point where
        // its far edge meets the viewport's far edge.
        const float lowest = f.view.min[axis] - hidden[axis];
        const float highest = f.view.min[axis];
        const float target = std::clamp(f.content.min[axis] + delta[axis], lowest, highest);
        // Adds only the difference, because the layout shifts the box one for one with
        // anchoredPosition; anchors, pivot and size stay as they are.
        content->anchoredPosition[axis] += target - f.content.min[axis];
    }
    notifyIfMoved(true);
    return true;
}

const SceneObject& ScrollView::viewportObject() const {
    return viewport ? viewport->object() : object();
}

bool ScrollView::isViewport(const SceneObject& object) {
    // A viewport is looked for from the object itself, for a scroll view that is its own viewport,
    // and from its direct parent.
    for (const SceneObject* owner : {&object, static_cast<const SceneObject*>(object.parent())}) {
        if (!owner) continue;
        const auto* view = owner->get<ScrollView>();
        if (view && view->isActiveAndEnabled() && &view->viewportObject() == &object) return true;
    }
    return false;
}

void ScrollView::onEnable() {
    // Takes the current position as the baseline, so enabling by itself calls no handler.
    reported = normalizedPosition();
}

void ScrollView::onLateFrame() {
    notifyIfMoved(true);
}

bool ScrollView::frames(Frames& out) const {
    if (!content) return false;
    const auto view = UiLayout::place(viewportObject());
    const auto moving = UiLayout::place(content->object());
    if (!view || !moving) return false;
    out = {view->reference, moving->reference};
    return true;
}

void ScrollView::moveContentTo(glm::vec2 position) {
    Frames f;
    if (!frames(f)) return;
    // Clamping first keeps the content's edges from pulling inside the viewport's.
    position = glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f));
    const glm::vec2 hidden = f.content.size() - f.view.size();
    for (int axis = 0; axis < 2; ++axis) {
        if (hidden[axis] <= fitTolerance) continue;
        const float target = f.view.min[axis] - position[axis] * hidden[axis];
        content->anchoredPosition[axis] += target - f.content.min[axis];
    }
}

void ScrollView::notifyIfMoved(bool notify) {
    const glm::vec2 now = normalizedPosition();
    if (now == reported) return;
    // Recorded even when silent, otherwise the next late frame would announce the move. It is
    // stored before the call so that a handler moving the content again is compared with the new
    // position.
    reported = now;
    if (notify) onValueChanged.invoke(now);
}

}  // namespace mg
