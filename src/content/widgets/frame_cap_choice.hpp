#pragma once
#include <array>

#include "platform/engine/component.hpp"

namespace mg {

class Toggle;

// The settings panel's frame-cap row: three exclusive toggles for 30 frames a second (a
// phone saves battery), 60, and the display's own rate. Each opening of the panel shows the
// kept choice; a choice is kept at once, and the window follows it from the next frame.
class FrameCapChoice : public Component {
public:
    // In the order of DesktopSettings::FrameCaps.
    std::array<Toggle*, 3> choices{};

    void _FrameCapToggle(int cap, bool on);

protected:
    void onEnable() override;
};

}  // namespace mg
