#pragma once
#include <glm/glm.hpp>

namespace mg {

// What the player asks for this frame, filled by whoever drives the player: the touch
// controls, the keyboard and mouse, or the bot. Held controls are states that the driver
// keeps up to date; presses and the look turn are taken (and cleared) by the component that
// uses them, so a driver that writes them once gets them acted on once.
struct PlayerInput {
    glm::vec2 move{0.0f};  // x strafes right, y walks forward; length up to 1
    bool sprint = false;
    bool jump = false;           // press
    glm::vec2 look{0.0f};        // turn in degrees before sensitivity: x right, y up
    glm::vec2 deviceLook{0.0f};  // the phone's own turn, in degrees as the view turns
    bool fire = false;           // held
    bool aim = false;            // held: aim down the sights
    bool reload = false;         // press
    bool grenadeHeld = false;    // the grenade button's flags
    bool grenadeThrown = false;
};

}  // namespace mg
