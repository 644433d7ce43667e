#pragma once
#include "platform/engine/component.hpp"

namespace mg {

// Hides its object a moment after each time it is shown, counted in real time so that a
// pause or slow motion does not hold it. The object is deactivated, not destroyed: shown
// again, it counts the whole delay afresh.
class DestroyAfterTime : public Component {
public:
    double delay = 0.3;  // seconds

protected:
    void onEnable() override;

private:
    Sequence HideAfterDelay();
};

}  // namespace mg
