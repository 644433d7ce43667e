#pragma once
#include <string_view>

namespace mg::tags {

// The tag of the player's object, which followers of the player look for.
inline constexpr std::string_view player = "玩家";

}  // namespace mg::tags
