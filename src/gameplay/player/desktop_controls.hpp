#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class FirstPersonPlayer;

// Drives the player from a desktop keyboard and mouse: W A S D walk, Shift sprints, Space
// jumps, the mouse turns the view while the pointer is held in the window and its button
// fires, G throws a grenade and Q draws the next weapon. It writes a control only while
// its keys are in use (and once more when they are let go), so that another driver (the
// bot, the touch controls) keeps the player the rest of the time.
class DesktopControls : public Component {
public:
    static constexpr float DegreesPerPixel = 0.12f;

protected:
    void onStart() override;
    void onFrame() override;

private:
    FirstPersonPlayer* player = nullptr;
    bool walking = false;
    bool firing = false;
};

}  // namespace mg
