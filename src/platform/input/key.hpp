#pragma once

namespace mg {

// The desktop keys that stand in for touch controls, independent of the window library:
// the front end maps its own key codes onto these.
enum class Key { W, A, S, D, Shift, Space, G, H, Q };

inline constexpr int KeyCount = static_cast<int>(Key::Q) + 1;

}  // namespace mg
