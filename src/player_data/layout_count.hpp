#pragma once

namespace mg {

// The level layouts: level numbers 1 to 30 play their own layout, higher ones a layout
// drawn from them and kept under "LevelIndex".
inline constexpr int LayoutCount = 30;

}  // namespace mg
