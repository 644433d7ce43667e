#pragma once
#include "platform/engine/component.hpp"

namespace mg {

// Hides its object a moment after it is shown: the HUD alert, which the mission shows and
// never hides. The moment counts in real time, so an alert still goes behind a paused menu.
class HideAfter : public Component {
public:
    double seconds = 2.5;

protected:
    void onEnable() override;
    void onFrame() override;

private:
    double shownAt = 0.0;
};

}  // namespace mg
