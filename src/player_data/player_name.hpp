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

// The name the game gives a player who gave none: "玩家" and the number.
std::string madeUpName(int number);
// Whether a stored name is one the game made up, which is the game's own text and is drawn in
// the player's language ("Player 1234"); a name the player typed is drawn as typed.
bool isMadeUpName(std::string_view stored);

}  // namespace mg
