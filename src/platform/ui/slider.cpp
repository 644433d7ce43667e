/*
 * Holds a constrained value and mirrors it into the anchors of the fill and the handle. Value
 * changes go through assign(), which constrains, stores, places the rectangles and then notifies,
 * so a handler finds the anchors already moved. Direction affects geometry only: valueAt() turns a
 * point into a value and placeFillAndHandle() goes the other way.
 */
#include "platform/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg {

namespace {

bool reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

int axisOf(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}

}  // namespace

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as the start.
    return high == low ? 0.0f : (current - low) / (high - low);
}

void Slider::setRange(float min, float max) {
    low = min;
    high = max;
    assign(current, false);
    placeFillAndHandle();  // the same value sits elsewhere in a new range
}

void Slider::setWholeNumbers(bool value) {
    whole = value;
    assign(current, false);
}

void Slider::setDirection(Direction value) {
    dir = value;
    placeFillAndHandle();
}

void Slider::setValue(float value) {
    assign(value, true);
}

void Slider::setValueWithoutNotify(float value) {
    assign(value, false);
}

bool Slider::userSetValue(float value) {
    if (!usable()) return false;
    assign(value, true);
    return true;
}

float Slider::valueAt(glm::vec2 point, const UiBox& trackBox) const {
    const int axis = axisOf(dir);
    const float length = trackBox.size()[axis];
    float fraction = length > 0.0f ? (point[axis] - trackBox.min[axis]) / length : 0.0f;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // Right to left, a point 50 along a track 200 wide gives 0.25, then 0.75; in a range of 0 to
    // 10 that is 7.5, or 8 with whole numbers.
    if (reversed(dir)) fraction = 1.0f - fraction;
    return constrain(low + (high - low) * fraction);
}

const SceneObject& Slider::track() const {
    for (const RectTransform* moving : {handleRect, fillRect})
        if (moving && moving->object().parent()) return *moving->object().parent();
    return object();
}

void Slider::onEnable() {
    placeFillAndHandle();
}

float Slider::constrain(float value) const {
    // std::clamp needs its bounds in order, and setRange() accepts them either way round.
    value = std::clamp(value, std::min(low, high), std::max(low, high));
    return whole ? std::round(value) : value;
}

void Slider::assign(float value, bool notify) {
    const float next = constrain(value);
    if (next == current) return;
    current = next;
    placeFillAndHandle();
    if (notify) onValueChanged.invoke(current);
}

// Moves anchors on the sliding axis only, leaving the other axis as laid out. At 0.25 in a
// reversed direction the fill spans 0.75 to 1 and the handle sits at 0.75.
void Slider::placeFillAndHandle() const {
    const int axis = axisOf(dir);
    const float t = normalizedValue();
    const bool back = reversed(dir);
    if (fillRect) {
        fillRect->anchorMin[axis] = back ? 1.0f - t : 0.0f;
        fillRect->anchorMax[axis] = back ? 1.0f : t;
    }
    if (handleRect) handleRect->anchorMin[axis] = handleRect->anchorMax[axis] = back ? 1.0f - t : t;
}

}  // namespace mg
