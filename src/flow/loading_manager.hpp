#pragma once
#include "platform/engine/component.hpp"

namespace mg {

// Sits on the loading panel: showing the panel resets the failure count and loads the
// mission scene five seconds of game time later. Hiding the panel first stops the load.
class LoadingManager : public Component {
public:
    // The two halves of the wait before the load.
    static constexpr double StepSeconds = 2.5;
    static constexpr double LoadSeconds = 2 * StepSeconds;

    Sequence LoadScene();

protected:
    void onEnable() override;
};

}  // namespace mg
