#pragma once

namespace mg {

// A game pad's controls as the game reads them, independent of the window library: the
// front end maps its controller's buttons and axes onto these. The names are the positions
// on the usual layout (A at the bottom of the right-hand diamond, B on its right).
enum class PadButton : unsigned char {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight
};
inline constexpr int PadButtonCount = static_cast<int>(PadButton::DpadRight) + 1;

// Sticks run from -1 to 1 (y growing downwards, as the screen's), triggers from 0 to 1.
enum class PadAxis : unsigned char { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int PadAxisCount = static_cast<int>(PadAxis::RightTrigger) + 1;

// Which of the player's devices was used last, so that hints name its buttons.
enum class InputDevice : unsigned char { Touch, KeyboardMouse, Pad };

}  // namespace mg
