#pragma once
#include "platform/engine/component.hpp"

namespace mg {

// Spins its object about one of its own axes at a steady rate of game time: x if x_Axis is
// set, else y, else z; only one axis turns.
class Rotate : public Component {
public:
    float speed = 50.0f;  // degrees a second
    bool x_Axis = false;
    bool y_Axis = true;
    bool z_Axis = false;

protected:
    void onFrame() override;
};

}  // namespace mg
