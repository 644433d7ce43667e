#pragma once

namespace mg {

// The desktop keys that stand in for touch controls, independent of the window library:
// the front end maps its own key codes onto these. The mouse's right button (aim) is held
// like a key, since the pointer contact is the left button alone. The arrows, Tab and
// Enter move the keyboard focus between buttons and press the one it is on.
enum class Key {
    W,
    A,
    S,
    D,
    Shift,
    Space,
    G,
    H,
    Q,
    B,
    R,
    RightButton,
    Up,
    Down,
    Left,
    Right,
    Tab,
    Enter
};

inline constexpr int KeyCount = static_cast<int>(Key::Enter) + 1;

}  // namespace mg
