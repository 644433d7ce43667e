#pragma once
#include <glm/glm.hpp>

#include "platform/ui/ui_box.hpp"
#include "platform/ui/ui_control.hpp"
#include "platform/ui/ui_event.hpp"

namespace mg {

class RectTransform;

// A viewport onto a larger content rectangle that the player drags. The normalised position
// is (0, 0) with the content's bottom-left corner in the viewport's and (1, 1) with its
// top-right corner there; on an axis where the content fits, it is 0. Code may also move the
// content directly: after every frame the position is read back from the content and the
// handlers are called if it changed. The viewport clips touches on the content.
class ScrollView : public UiControl {
public:
    UiEvent<glm::vec2> onValueChanged;
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // null: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;

    // Read from where the content is now.
    glm::vec2 normalizedPosition() const;
    // From code: clamped to 0..1, moves the content; calls the handlers only when the
    // position changed.
    void setNormalizedPosition(glm::vec2 position);
    void setNormalizedPositionWithoutNotify(glm::vec2 position);
    // The player's scroll: refused (false) unless active and enabled; otherwise as
    // setNormalizedPosition.
    bool userSetNormalizedPosition(glm::vec2 position);
    // A drag by delta reference pixels: the content follows the finger on the enabled axes,
    // kept from leaving the viewport. Refused unless active and enabled.
    bool dragBy(glm::vec2 delta);

    // The object whose rectangle clips the content.
    const SceneObject& viewportObject() const;
    // Whether the object is the viewport of an active scroll view on it or on its parent, so
    // that its rectangle clips what lies below it (for drawing and for touches).
    static bool isViewport(const SceneObject& object);

protected:
    void onEnable() override;
    void onLateFrame() override;

private:
    struct Frames {
        UiBox view;
        UiBox content;
    };
    bool frames(Frames& out) const;  // false without content or canvas
    void moveContentTo(glm::vec2 position);
    void notifyIfMoved(bool notify);

    glm::vec2 reported{0.0f};  // the position the handlers last heard of
};

}  // namespace mg
