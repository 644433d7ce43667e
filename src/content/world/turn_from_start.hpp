#pragma once
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/component.hpp"

namespace mg {

// Puts a turning display model back at its starting pose every time it is shown, so that
// each weapon browsed to in the store first shows its side.
class TurnFromStart : public Component {
public:
    glm::quat start{1.0f, 0.0f, 0.0f, 0.0f};

protected:
    void onEnable() override;
};

}  // namespace mg
