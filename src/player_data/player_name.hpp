#pragma once
#include <string>
#include <string_view>

namespace mg {

// The longest name, in characters, that the name field takes.
inline constexpr int NameLength = 24;

// The stored name as the menu shows it: printable characters only, cut after NameLength with
// an ellipsis. The field never stores more, but a damaged or edited store may hold anything,
// and a name of control characters and thousands of lines would cover the whole menu.
std::string shownName(std::string_view stored);

}  // namespace mg
