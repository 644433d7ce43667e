#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class Image;

// The loading screen's bar: it creeps toward full in real time while the screen waits for
// the scene to change, so that the game never looks frozen. It starts from empty each time
// the screen is shown and never quite reaches the end on its own.
class LoadingBar : public Component {
public:
    static constexpr double HalfwaySeconds = 0.8;  // real seconds to fill half the bar
    static constexpr float Most = 0.95f;

    Image* fill = nullptr;

    // The fill after that many real seconds on screen.
    static float fillAt(double seconds);

protected:
    void onEnable() override;
    void onFrame() override;

private:
    double shown = 0.0;
};

}  // namespace mg
