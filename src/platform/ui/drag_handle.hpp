#pragma once
#include <glm/glm.hpp>

#include "platform/ui/ui_control.hpp"
#include "platform/ui/ui_event.hpp"

namespace mg {

// A widget a finger picks up and moves: it hears of the press, of every move of the finger
// (in reference pixels since the last one) and of the release, wherever the finger goes
// meanwhile. What moves is up to its handlers. Put it on an object with a raycast target.
class DragHandle : public UiControl {
public:
    UiEvent<> onPress;
    UiEvent<glm::vec2> onDrag;
    UiEvent<> onRelease;
};

}  // namespace mg
