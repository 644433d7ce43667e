#pragma once
#include "platform/engine/component.hpp"

namespace mg {

// Turns its object steadily about one of its own axes: a display model on a menu, the
// weapons in the store. Only one axis turns, the first set of x, y and z.
// Placed in no scene: the store's and the level selection's models turn on a
// WeaponTurntable under RotateSwipe, which the player can also drag.
class Rotate : public Component {
public:
    float speed = 50.0f;  // degrees per second of game time
    bool x_Axis = false;
    bool y_Axis = true;
    bool z_Axis = false;

protected:
    void onFrame() override;
};

}  // namespace mg
