#pragma once
#include "platform/engine/component.hpp"

namespace mg {

// Marks its panel as a screen that changes only when the player touches it (the pause
// menu over the stopped mission): while it is shown the window draws nothing new between
// inputs (Device::showStillScreen).
class StillScreen : public Component {
protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;  // a scene left with the panel up

private:
    void count(bool shown);

    bool counted = false;
};

}  // namespace mg
