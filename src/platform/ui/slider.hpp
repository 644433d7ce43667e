#pragma once
#include <glm/glm.hpp>

#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_box.hpp"
#include "platform/ui/ui_event.hpp"

namespace mg {

class RectTransform;

// A value between min and max set by dragging along a track. The fill rectangle grows from
// the start edge to the value and the handle sits at the value; both have their anchors moved,
// so they lay out inside their parent (the track). A change of the range or of wholeNumbers
// clamps the value without calling the handlers.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;

    float minValue() const { return low; }
    float maxValue() const { return high; }
    bool wholeNumbers() const { return whole; }
    Direction direction() const { return dir; }
    float value() const { return current; }
    // 0 at min, 1 at max.
    float normalizedValue() const;

    void setRange(float min, float max);
    void setWholeNumbers(bool value);
    void setDirection(Direction value);

    // From code: clamps (and rounds for whole numbers); calls the handlers only when the
    // value changed.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // A drag by the player: refused (false) unless usable(); otherwise as setValue.
    bool userSetValue(float value);
    // The value for a point (reference space) over the track's rectangle, following the
    // direction: min at the start edge, max at the far edge, clamped beyond them.
    float valueAt(glm::vec2 point, const UiBox& trackBox) const;

    // The rectangle the handle and the fill travel in: the handle's parent, else the fill's
    // parent, else the slider itself.
    const SceneObject& track() const;

protected:
    void onEnable() override;

private:
    float constrain(float value) const;
    void assign(float value, bool notify);
    void placeFillAndHandle() const;

    float low = 0.0f, high = 1.0f, current = 0.0f;
    bool whole = false;
    Direction dir = Direction::LeftToRight;
};

}  // namespace mg
