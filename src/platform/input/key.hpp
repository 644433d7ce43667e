#pragma once

namespace mg {

// The desktop keys that stand in for touch controls, independent of the window library:
// the front end maps its own key codes onto these. The mouse's right button (aim) is held
// like a key, since the pointer contact is the left button alone.
enum class Key { W, A, S, D, Shift, Space, G, H, Q, B, R, RightButton };

inline constexpr int KeyCount = static_cast<int>(Key::RightButton) + 1;

}  // namespace mg
